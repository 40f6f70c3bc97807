#include "qt/Host.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QUrl>
#include <iostream>
#include <stdexcept>

#include "qt/Conversions.h"
#include "util/PrivateFiles.h"

namespace solvane {
namespace {

QString folderOf(const Options& options, QStandardPaths::StandardLocation usual) {
  return options.dataDir.empty() ? QStandardPaths::writableLocation(usual) + "/solvane" : toQt(options.dataDir);
}

/// The text of the optional settings file: empty when there is none, and when it cannot be read, which is reported.
std::string settingsText(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists() && !info.isSymLink()) return "";
  QFile file(path);
  if (!info.isDir() && file.open(QFile::ReadOnly)) {
    const QByteArray text = file.readAll();
    if (file.error() == QFile::NoError) return text.toStdString();
  }
  const std::string why = info.isDir() ? "it is a folder" : file.errorString().toStdString();
  std::cerr << "solvane: cannot read " << path.toStdString() << " (" << why << "), so no setting is taken from it\n";
  return "";
}

/// A fault in the file names it, as the player may not know that there is one.
Settings readSettings(const Options& options) {
  const QString file = folderOf(options, QStandardPaths::GenericConfigLocation) + "/settings.conf";
  const std::string path = file.toStdString();
  Settings settings = Settings::parse(settingsText(file));
  for (const Settings::Fault& fault : settings.faults) {
    std::cerr << "solvane: " << path << ":" << fault.line << ": " << fault.what << ", passed over\n";
  }
  if (!options.server.empty()) settings.DOMAIN = options.server;
  if (settings.DOMAIN.empty()) return settings;

  if (!QtHttp::isAllowed(settings.DOMAIN)) {
    const std::string given = options.server.empty() ? "the server line of " + path : "--server";
    throw std::runtime_error(given + " must be an https address, or an http address on this machine");
  }
  if (!settings.DOMAIN.ends_with('/')) settings.DOMAIN += '/';
  return settings;
}

/// Each server has a store of its own, so that no session key goes to another one.
QString storeName(const std::string& server) {
  if (server.empty()) return "local";
  const QByteArray digest = QCryptographicHash::hash(QByteArray::fromStdString(server), QCryptographicHash::Sha256);
  return QUrl(toQt(server)).host() + "-" + digest.toHex().left(16);
}

/// The names in it tell which servers the player uses, so it is theirs alone, like the stores. A folder that another
/// user could have changed stops the app, as the local server stops on its own.
std::string storeFolder(const QString& dataDir, const std::string& server) {
  const QString stores = dataDir + "/stores";
  requireOwnersAlone(stores.toStdString());
  makePrivateFolder(stores.toStdString());
  return (stores + "/" + storeName(server)).toStdString();
}

}  // namespace

Host::Host(const Options& options)
    : dataDir_(folderOf(options, QStandardPaths::GenericDataLocation)),
      settings_(readSettings(options)),
      store_(storeFolder(dataDir_, settings_.DOMAIN)),
      localServer_(settings_.DOMAIN.empty() ? std::make_unique<LocalServer>(dataDir_ + "/server") : nullptr),
      random_(options.seed.value_or(QRandomGenerator::system()->generate64())) {}

const Settings& Host::settings() {
  if (settings_.DOMAIN.empty()) settings_.DOMAIN = localServer_->baseAddress();
  return settings_;
}

Device Host::device(Clock& clock, Browser& browser, std::function<void()> quit) {
  return {http_, store_, browser, clock, random_, typesetter_, std::move(quit)};
}

}  // namespace solvane

#include "qt/Host.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QUrl>
#include <cerrno>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include "qt/Conversions.h"
#include "util/PrivateFiles.h"
#include "util/UserFolders.h"

namespace solvane {
namespace {

namespace fs = std::filesystem;

/// Named as the bytes that were given, which need not be UTF-8.
fs::path folderOf(const Options& options, const char* variable, const char* belowHome) {
  return options.dataDir.empty() ? userFolder(variable, belowHome) / "solvane" : fs::path(options.dataDir);
}

/// The text of the optional settings file: empty when there is none, and when it cannot be read, which is reported.
std::string settingsText(const fs::path& path) {
  std::error_code unknown;
  const fs::file_status status = fs::status(path, unknown);
  if (!fs::exists(status) && !fs::is_symlink(fs::symlink_status(path, unknown))) return "";
  std::string why = "it is a folder";
  if (!fs::is_directory(status)) {
    std::ifstream file(path, std::ios::binary);
    if (file.is_open()) return {std::istreambuf_iterator<char>(file), {}};
    why = std::generic_category().message(errno);
  }
  std::cerr << "solvane: cannot read " << path.string() << " (" << why << "), so no setting is taken from it\n";
  return "";
}

/// A fault in the file names it, as the player may not know that there is one.
Settings readSettings(const Options& options) {
  const fs::path file = folderOf(options, "XDG_CONFIG_HOME", ".config") / "settings.conf";
  const std::string path = file.string();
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
fs::path storeFolder(const fs::path& dataDir, const std::string& server) {
  const fs::path stores = dataDir / "stores";
  requireOwnersAlone(stores);
  makePrivateFolder(stores);
  return stores / storeName(server).toStdString();
}

}  // namespace

Host::Host(const Options& options)
    : dataDir_(folderOf(options, "XDG_DATA_HOME", ".local/share")),
      settings_(readSettings(options)),
      store_(storeFolder(dataDir_, settings_.DOMAIN)),
      localServer_(settings_.DOMAIN.empty() ? std::make_unique<LocalServer>(dataDir_ / "server") : nullptr),
      random_(options.seed.value_or(QRandomGenerator::system()->generate64())) {}

const Settings& Host::settings() {
  if (settings_.DOMAIN.empty()) settings_.DOMAIN = localServer_->baseAddress();
  return settings_;
}

Device Host::device(Clock& clock, Browser& browser, std::function<void()> quit) {
  ChildServer& childServer = localServer_ ? static_cast<ChildServer&>(*localServer_) : noChildServer_;
  return {http_, store_, browser, clock, random_, typesetter_, childServer, std::move(quit)};
}

}  // namespace solvane

#include "qt/LocalServer.h"

#include <sys/prctl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QTimer>
#include <QUrl>
#include <csignal>
#include <stdexcept>

#include "util/Url.h"

namespace solvane {
namespace {

constexpr int kStartMilliseconds = 30'000;
constexpr int kStopMilliseconds = 2'000;
/// A pause before each restart, so that a server that dies as it starts does not spin.
constexpr int kRestartMilliseconds = 250;
constexpr int kMostRestarts = 20;
constexpr std::string_view kProgram = "solvane-server";

namespace fs = std::filesystem;

/// Beside the running program, as the bytes of its name where the system tells them.
fs::path serverProgram() {
  std::error_code unknown;
  const fs::path running = fs::read_symlink("/proc/self/exe", unknown);
  const fs::path folder = unknown ? fs::path(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString())
                                  : running.parent_path();
  return folder / kProgram;
}

}  // namespace

LocalServer::LocalServer(fs::path dataDir) : program_(serverProgram()), dataDir_(std::move(dataDir)) {
  // The toolkit would pass the arguments as text, and so change a folder's name that is not UTF-8. The child runs
  // them as bytes instead, where the toolkit would run them; should that fail, the toolkit's own try says why.
  process_.setChildProcessModifier([this] {
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    ::execv(argv_[0], argv_.data());
  });
  start(0);
}

LocalServer::~LocalServer() {
  process_.disconnect();
  process_.terminate();
  if (process_.waitForFinished(kStopMilliseconds)) return;
  process_.kill();
  process_.waitForFinished();
}

void LocalServer::start(int port) {
  arguments_ = {program_.string(), "--data-dir", dataDir_.string(), "--port", std::to_string(port)};
  argv_.clear();
  for (std::string& argument : arguments_) argv_.push_back(argument.data());
  argv_.push_back(nullptr);
  QStringList shown;
  for (const std::string& argument : arguments_) shown += QFile::decodeName(QByteArray::fromStdString(argument));
  process_.start(shown.takeFirst(), shown);
}

void LocalServer::restartWhenItDies(int port) {
  QObject::connect(&process_, &QProcess::finished, &process_, [this, port] {
    if (++restarts_ > kMostRestarts) return;
    QTimer::singleShot(kRestartMilliseconds, &process_, [this, port] { start(port); });
  });
}

std::string LocalServer::baseAddress() {
  while (!process_.canReadLine() && process_.waitForReadyRead(kStartMilliseconds)) continue;
  std::string address = process_.readLine().trimmed().toStdString();
  if (isWebAddress(address)) {
    restartWhenItDies(QUrl(QString::fromStdString(address)).port());
    return address;
  }

  process_.waitForFinished(kStopMilliseconds);
  const QString said = QString::fromUtf8(process_.readAllStandardError()).simplified();
  throw std::runtime_error("the local server did not start: " +
                           (said.isEmpty() ? process_.program() + ": " + process_.errorString() : said).toStdString());
}

}  // namespace solvane

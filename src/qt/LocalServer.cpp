#include "qt/LocalServer.h"

#include <sys/prctl.h>

#include <QCoreApplication>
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

}  // namespace

LocalServer::LocalServer(const QString& dataDir) : dataDir_(dataDir) {
  process_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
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
  process_.start(QCoreApplication::applicationDirPath() + "/solvane-server",
                 {"--data-dir", dataDir_, "--port", QString::number(port)});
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

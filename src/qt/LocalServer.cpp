#include "qt/LocalServer.h"

#include <sys/prctl.h>

#include <QCoreApplication>
#include <csignal>
#include <stdexcept>

#include "util/Url.h"

namespace solvane {
namespace {

constexpr int kStartMilliseconds = 30'000;
constexpr int kStopMilliseconds = 2'000;

}  // namespace

LocalServer::LocalServer(const QString& dataDir) {
  process_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
  process_.start(QCoreApplication::applicationDirPath() + "/solvane-server", {"--data-dir", dataDir, "--port", "0"});
}

LocalServer::~LocalServer() {
  process_.terminate();
  if (process_.waitForFinished(kStopMilliseconds)) return;
  process_.kill();
  process_.waitForFinished();
}

std::string LocalServer::baseAddress() {
  while (!process_.canReadLine() && process_.waitForReadyRead(kStartMilliseconds)) continue;
  std::string address = process_.readLine().trimmed().toStdString();
  if (isWebAddress(address)) return address;

  process_.waitForFinished(kStopMilliseconds);
  const QString said = QString::fromUtf8(process_.readAllStandardError()).simplified();
  throw std::runtime_error("the local server did not start: " +
                           (said.isEmpty() ? process_.errorString() : said).toStdString());
}

}  // namespace solvane

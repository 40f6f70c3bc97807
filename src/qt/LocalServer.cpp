/*
 * Runs the server program as a child process and, once it has listened, starts it again when it
 * ends. The constructor starts it with port 0; baseAddress() must then be called once, since it
 * blocks until an address comes, keeps the port and only then connects the signals. After that the
 * event loop drives the rest: ended() collects the last output, notes what went wrong if that
 * start never listened, and sets the timer that calls start() with the kept port.
 */
#include "qt/LocalServer.h"

#include <sys/prctl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QUrl>
#include <csignal>
#include <iostream>
#include <stdexcept>

#include "util/Url.h"

namespace solvane {
namespace {

namespace fs = std::filesystem;

constexpr int kStartMilliseconds = 30'000;
constexpr int kStopMilliseconds = 2'000;
constexpr std::string_view kProgram = "solvane-server";

/// Beside the running program, as the bytes of its name where the system tells them.
fs::path serverProgram() {
  std::error_code unknown;
  const fs::path running = fs::read_symlink("/proc/self/exe", unknown);
  const fs::path folder = unknown ? fs::path(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString())
                                  : running.parent_path();
  return folder / kProgram;
}

}  // namespace

LocalServer::LocalServer(fs::path dataDir, RestartPace pace)
    : program_(serverProgram()), dataDir_(std::move(dataDir)), pace_(pace) {
  // The toolkit would pass the arguments as text, and so change a folder's name that is not UTF-8. The child runs
  // them as bytes instead, where the toolkit would run them; should that fail, the toolkit's own try says why.
  process_.setChildProcessModifier([this] {
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    ::execv(argv_[0], argv_.data());
  });
  restart_.setSingleShot(true);
  QObject::connect(&restart_, &QTimer::timeout, &process_, [this] { start(port_); });
  start(0);
}

LocalServer::~LocalServer() {
  // The timer and the signals go first. Waiting below would otherwise report the end to ended(),
  // which would set the timer for another start.
  restart_.stop();
  process_.disconnect();
  process_.terminate();
  if (process_.waitForFinished(kStopMilliseconds)) return;
  process_.kill();
  process_.waitForFinished();
}

void LocalServer::start(int port) {
  // These strings own the bytes that `argv_` points at, so both are filled before the process
  // starts and stay as they are until the next start.
  arguments_ = {program_.string(), "--data-dir", dataDir_.string(), "--port", std::to_string(port)};
  argv_.clear();
  for (std::string& argument : arguments_) argv_.push_back(argument.data());
  argv_.push_back(nullptr);
  listening_ = false;
  lastError_.clear();
  unfinishedLine_.clear();
  QStringList shown;
  for (const std::string& argument : arguments_) shown += QFile::decodeName(QByteArray::fromStdString(argument));
  process_.start(shown.takeFirst(), shown);
}

std::string LocalServer::baseAddress() {
  while (!process_.canReadLine() && process_.waitForReadyRead(kStartMilliseconds)) continue;
  std::string address = process_.readLine().trimmed().toStdString();
  if (isWebAddress(address)) {
    port_ = QUrl(QString::fromStdString(address)).port();
    listening_ = true;
    // Connected only now, so a first start that fails ends in the exception below and is not tried
    // again.
    watch();
    return address;
  }

  process_.waitForFinished(kStopMilliseconds);
  const QString said = QString::fromUtf8(process_.readAllStandardError()).simplified();
  throw std::runtime_error("the local server did not start: " +
                           (said.isEmpty() ? process_.program() + ": " + process_.errorString() : said).toStdString());
}

void LocalServer::watch() {
  QObject::connect(&process_, &QProcess::readyReadStandardOutput, &process_, [this] { readAddress(); });
  QObject::connect(&process_, &QProcess::readyReadStandardError, &process_, [this] { readErrors(); });
  QObject::connect(&process_, &QProcess::finished, &process_, [this] { ended(); });
  // A program that fails to start sends no finished signal, so its end is taken from here. Other
  // errors are left out, as a crash sends both and would be counted twice.
  QObject::connect(&process_, &QProcess::errorOccurred, &process_, [this](QProcess::ProcessError error) {
    if (error == QProcess::FailedToStart) ended();
  });
  // What came while baseAddress() was waiting has signalled already, with nothing connected.
  readErrors();
}

void LocalServer::readAddress() {
  while (process_.canReadLine()) {
    if (!listening_ && isWebAddress(process_.readLine().trimmed().toStdString())) {
      listening_ = true;
      trouble_.clear();
    }
  }
}

// After "ab\ncd" `lastError_` is "ab", while "cd" waits for the rest of its line.
void LocalServer::readErrors(std::string_view ending) {
  unfinishedLine_ += process_.readAllStandardError().toStdString();
  unfinishedLine_ += ending;
  for (std::size_t end = unfinishedLine_.find('\n'); end != std::string::npos; end = unfinishedLine_.find('\n')) {
    lastError_ = unfinishedLine_.substr(0, end);
    unfinishedLine_.erase(0, end + 1);
    std::cerr << lastError_ << '\n';
  }
}

// Takes the most telling source first: a last line of "solvane-server: no folder" gives "no
// folder", and the exit code speaks only if nothing else does.
std::string LocalServer::wordsOfFailure() const {
  const std::string prefix = std::string(kProgram) + ": ";
  if (lastError_.starts_with(prefix)) return lastError_.substr(prefix.size());
  if (!lastError_.empty()) return lastError_;
  if (process_.error() == QProcess::FailedToStart) return process_.errorString().toStdString();
  if (process_.exitStatus() == QProcess::CrashExit) return "it ended on a signal";
  return "it ended with status " + std::to_string(process_.exitCode());
}

void LocalServer::ended() {
  readAddress();
  readErrors();
  // A last line without a line break still counts as what the server said.
  if (!unfinishedLine_.empty()) readErrors("\n");
  if (!listening_) trouble_ = wordsOfFailure();
  restart_.start(pace_.next(RestartPace::Clock::now()));
}

}  // namespace solvane

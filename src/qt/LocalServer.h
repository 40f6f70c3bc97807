#pragma once

#include <QProcess>
#include <filesystem>
#include <string>
#include <vector>

namespace solvane {

/// `solvane-server` as a child process, which ends with this object or with the app. Should it die before,
/// it is started again at the same address.
class LocalServer {
 public:
  /// Starts the program that lies beside the running one.
  explicit LocalServer(std::filesystem::path dataDir);
  ~LocalServer();
  LocalServer(const LocalServer&) = delete;
  LocalServer& operator=(const LocalServer&) = delete;

  /// Waits for the server to listen. Throws a std::runtime_error that says why if it does not.
  std::string baseAddress();
  qint64 processId() const { return process_.processId(); }

 private:
  void start(int port);
  void restartWhenItDies(int port);

  std::filesystem::path program_;
  std::filesystem::path dataDir_;
  std::vector<std::string> arguments_;
  std::vector<char*> argv_;
  int restarts_ = 0;
  QProcess process_;
};

}  // namespace solvane

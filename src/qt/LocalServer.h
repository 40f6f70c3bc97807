#pragma once

#include <QProcess>
#include <string>

namespace solvane {

/// `solvane-server` as a child process, which ends with this object or with the app.
class LocalServer {
 public:
  /// Starts the program that lies beside the running one.
  explicit LocalServer(const QString& dataDir);
  ~LocalServer();

  /// Waits for the server to listen. Throws a std::runtime_error that says why if it does not.
  std::string baseAddress();

 private:
  QProcess process_;
};

}  // namespace solvane

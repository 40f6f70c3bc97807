#pragma once

#include <QProcess>
#include <QTimer>
#include <filesystem>
#include <string>
#include <vector>

#include "qt/RestartPace.h"
#include "stage/Device.h"

namespace solvane {

/// `solvane-server` as a child process, which ends with this object or with the app. Should it end before, it is
/// started again at the same address, which every address that the app holds names, for as long as the app runs.
/// What it writes on standard error goes to the app's; the last line of a start that failed is its trouble.
class LocalServer : public ChildServer {
 public:
  /// Starts the program that lies beside the running one.
  explicit LocalServer(std::filesystem::path dataDir, RestartPace pace = RestartPace());
  ~LocalServer() override;
  LocalServer(const LocalServer&) = delete;
  LocalServer& operator=(const LocalServer&) = delete;

  /// Waits for the server to listen. Throws a std::runtime_error that says why if it does not.
  std::string baseAddress();
  qint64 processId() const { return process_.processId(); }
  const std::string& trouble() const override { return trouble_; }

 private:
  void start(int port);
  void watch();
  void readAddress();
  /// Passes on each whole line; `ending` ends the last one.
  void readErrors(std::string_view ending = "");
  void ended();
  /// What a start that could not listen said, without the program's name.
  std::string wordsOfFailure() const;

  std::filesystem::path program_;
  std::filesystem::path dataDir_;
  std::vector<std::string> arguments_;
  std::vector<char*> argv_;
  RestartPace pace_;
  QProcess process_;
  QTimer restart_;
  int port_ = 0;
  bool listening_ = false;
  std::string unfinishedLine_;
  std::string lastError_;
  std::string trouble_;
};

}  // namespace solvane

#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace solvane::server {

/// The server program as a child process on a data folder of the caller's, as the app starts it. Whatever ends it
/// first, its destructor kills it if it still runs.
class ServerProgram {
 public:
  /// Its output goes into a pipe that nobody reads, as when its reader has gone.
  struct Unread {
    int port;
  };

  /// Waits for the base address that the program prints first. Its standard error goes to the file `errors`, where
  /// one is named.
  explicit ServerProgram(const std::filesystem::path& dataDir, const std::filesystem::path& errors = {});
  /// Starts it on that port, and waits until it takes connections. Throws when it ends first.
  ServerProgram(const std::filesystem::path& dataDir, Unread output);
  ~ServerProgram();
  ServerProgram(const ServerProgram&) = delete;
  ServerProgram& operator=(const ServerProgram&) = delete;

  /// The one that SOLVANE_SERVER names, or else the one built beside this program.
  static std::filesystem::path path();

  int port() const { return port_; }
  pid_t pid() const { return pid_; }

  /// Sends the signal and returns the program's wait status once it has ended; nothing when it has not ended within
  /// the guard, after which it is killed.
  std::optional<int> stopBy(int signal, std::chrono::milliseconds guard);
  /// The same for a program that is to end by itself.
  std::optional<int> awaitEnd(std::chrono::milliseconds guard);

  /// How a run ended: its wait status, and what it wrote on standard error.
  struct Ended {
    int status;
    std::string told;
  };
  /// Runs it with those arguments and no more virtual memory than that, to its end; nothing when it has not ended
  /// within the guard, after which it is killed.
  static std::optional<Ended> runWithin(const std::vector<std::string>& arguments, std::size_t kilobytes,
                                        std::chrono::milliseconds guard);

 private:
  pid_t pid_ = 0;
  int port_ = 0;
  bool running_ = true;
};

}  // namespace solvane::server

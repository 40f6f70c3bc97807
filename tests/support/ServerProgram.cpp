#include "support/ServerProgram.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace solvane::server {
namespace {

namespace fs = std::filesystem;

/// Starts the program with its standard output into a pipe, whose other end it returns, and its standard error into
/// the file `errors` where one is named.
int spawn(std::vector<std::string> words, const fs::path& errors, pid_t& pid) {
  std::array<int, 2> output{};
  if (pipe(output.data()) != 0) throw std::runtime_error("no pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, output[0]);
  if (!errors.empty()) {
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  }
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(output[1]);
  if (failed) {
    close(output[0]);
    throw std::runtime_error("cannot start " + words[0]);
  }
  return output[0];
}

/// The port of the base address that the server prints first.
int portPrinted(int output) {
  std::array<char, 256> line{};
  FILE* printed = fdopen(output, "r");
  const bool answered = std::fgets(line.data(), line.size(), printed);
  std::fclose(printed);
  const std::string address = answered ? line.data() : "";
  const auto colon = address.rfind(':');
  if (colon == std::string::npos) throw std::runtime_error("the server gave no address");
  return std::stoi(address.substr(colon + 1));
}

}  // namespace

ServerProgram::ServerProgram(const fs::path& dataDir, const fs::path& errors) {
  const int output = spawn({path(), "--data-dir", dataDir, "--port", "0"}, errors, pid_);
  try {
    port_ = portPrinted(output);
  } catch (...) {
    stopBy(SIGKILL, std::chrono::seconds(1));
    throw;
  }
}

ServerProgram::~ServerProgram() {
  if (running_) stopBy(SIGKILL, std::chrono::seconds(1));
}

fs::path ServerProgram::path() {
  if (const char* named = std::getenv("SOLVANE_SERVER"); named && *named) return named;
  return fs::read_symlink("/proc/self/exe").parent_path() / "solvane-server";
}

std::optional<int> ServerProgram::stopBy(int signal, std::chrono::milliseconds guard) {
  kill(pid_, signal);
  return awaitEnd(guard);
}

std::optional<int> ServerProgram::awaitEnd(std::chrono::milliseconds guard) {
  auto ended = std::async(std::launch::async, [pid = pid_] {
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
  });
  if (ended.wait_for(guard) != std::future_status::ready) {
    kill(pid_, SIGKILL);
    ended.wait();
    running_ = false;
    return std::nullopt;
  }
  running_ = false;
  return ended.get();
}

}  // namespace solvane::server

/*
 * Starts the server as a real child process, learns its port and ends it again. One constructor
 * reads the port from the program's output; the other is given a port and tries to connect until
 * it is answered. Every wait for the child has a time limit, after which the child is killed, and
 * each path that ends it also reaps it, so that no process outlives its test.
 */
#include "support/ServerProgram.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

extern char** environ;

namespace solvane::server {
namespace {

namespace fs = std::filesystem;

/// Far longer than a start takes.
constexpr auto kStartGuard = std::chrono::seconds(10);

/// A pipe, whose ends close with it unless taken.
struct Pipe {
  Pipe() {
    // With close-on-exec a child keeps only the copies made as its standard streams. A stray write
    // end in some child would keep a reader from ever seeing the end of the output.
    if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
  }
  Pipe(const Pipe&) = delete;
  ~Pipe() {
    for (const int end : ends) {
      if (end >= 0) close(end);
    }
  }
  // Leaves -1 behind, which the destructor skips, so closing the descriptor is now up to the
  // caller.
  int take(int end) { return std::exchange(ends[end], -1); }

  std::array<int, 2> ends{};
};

/// Starts the program with the given descriptors as its standard output and error.
pid_t spawn(std::vector<std::string> words, int output, int error) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, error, STDERR_FILENO);
  std::vector<char*> argv;
  // The pointers lead into the strings of `words`, a copy of this function's own that lives until
  // the spawn is done. The list must end with a null pointer.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  // Returns an error number rather than -1, so anything but zero is a failure.
  const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed) throw std::runtime_error("cannot start " + words[0]);
  return pid;
}

/// Starts the program with its standard output into a pipe, whose other end it returns, and its standard error into
/// the file `errors` where one is named.
int spawn(std::vector<std::string> words, const fs::path& errors, pid_t& pid) {
  Pipe output;
  if (errors.empty()) {
    pid = spawn(std::move(words), output.ends[1], STDERR_FILENO);
    // Only the read end is handed out. The write end closes here with the pipe, leaving the child
    // as the only writer.
    return output.take(0);
  }
  const int told = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (told < 0) throw std::runtime_error("cannot write " + errors.string());
  try {
    pid = spawn(std::move(words), output.ends[1], told);
  } catch (...) {
    close(told);
    throw;
  }
  // The child has its own copy by now; this one has to be closed on success and on failure alike.
  close(told);
  return output.take(0);
}

bool takesConnections(int port) {
  const int client = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  const bool connected = connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  close(client);
  return connected;
}

/// All that comes through the pipe until its writers close it; nothing when that takes longer than the guard.
std::optional<std::string> readToEnd(int from, std::chrono::milliseconds guard) {
  // The end is fixed once and each poll gets only what is left, so output that trickles in cannot
  // stretch the guard.
  const auto until = std::chrono::steady_clock::now() + guard;
  std::string read;
  std::array<char, 4096> chunk{};
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    pollfd watched{from, POLLIN, 0};
    // A poll also returns 1 when the last writer has closed; the read then gives 0, which ends the
    // loop.
    if (left.count() <= 0 || poll(&watched, 1, static_cast<int>(left.count())) != 1) return std::nullopt;
    const ssize_t got = ::read(from, chunk.data(), chunk.size());
    if (got <= 0) return read;
    read.append(chunk.data(), got);
  }
}

/// The port of the base address that the server prints first.
int portPrinted(int output) {
  std::array<char, 256> line{};
  // The stream takes over the descriptor, so closing it closes the pipe as well. Nothing after the
  // first line is read.
  FILE* printed = fdopen(output, "r");
  const bool answered = std::fgets(line.data(), line.size(), printed);
  std::fclose(printed);
  const std::string address = answered ? line.data() : "";
  const auto colon = address.rfind(':');
  if (colon == std::string::npos) throw std::runtime_error("the server gave no address");
  // The last colon precedes the port, as a scheme has a colon too. From "8123/" the conversion
  // reads 8123 and stops at the slash.
  return std::stoi(address.substr(colon + 1));
}

}  // namespace

ServerProgram::ServerProgram(const fs::path& dataDir, const fs::path& errors) {
  const int output = spawn({path(), "--data-dir", dataDir, "--port", "0"}, errors, pid_);
  try {
    port_ = portPrinted(output);
  } catch (...) {
    // No destructor runs for an object whose constructor throws, so the child has to be ended
    // here.
    stopBy(SIGKILL, std::chrono::seconds(1));
    throw;
  }
}

ServerProgram::ServerProgram(const fs::path& dataDir, Unread output) : port_(output.port) {
  Pipe unread;
  // Closed before the start, so that the pipe has no reader from the program's first word on.
  close(unread.take(0));
  pid_ = spawn({path(), "--data-dir", dataDir, "--port", std::to_string(port_)}, unread.ends[1], unread.ends[1]);
  // It tells nothing that can be read, so the only sign that it has started is that it answers.
  const auto until = std::chrono::steady_clock::now() + kStartGuard;
  while (!takesConnections(port_)) {
    int status = 0;
    // Gives 0 while the child runs and its pid once it has ended. That call also reaps it, so
    // nothing may signal or await this pid afterwards.
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      running_ = false;
      throw std::runtime_error("the server ended with status " + std::to_string(status));
    }
    if (std::chrono::steady_clock::now() > until) {
      stopBy(SIGKILL, std::chrono::seconds(1));
      throw std::runtime_error("the server did not start");
    }
    std::this_thread::yield();
  }
}

ServerProgram::~ServerProgram() {
  if (running_) stopBy(SIGKILL, std::chrono::seconds(1));
}

std::optional<ServerProgram::Ended> ServerProgram::runWithin(const std::vector<std::string>& arguments,
                                                             std::size_t kilobytes, std::chrono::milliseconds guard) {
  // The shell limits itself and then becomes the server, so the limit holds and the pid stays the
  // same. The path arrives as $0 and the arguments as "$@", so the shell does not split or expand
  // them.
  std::vector<std::string> words{"/bin/sh", "-c", "ulimit -v " + std::to_string(kilobytes) + " && exec \"$0\" \"$@\"",
                                 path()};
  words.insert(words.end(), arguments.begin(), arguments.end());
  Pipe error;
  const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  const pid_t pid = spawn(words, nowhere, error.ends[1]);
  close(nowhere);
  // While this process held a write end, the reading below could not come to an end before the
  // guard.
  close(error.take(1));
  // Reading comes before waiting: a child that fills the pipe would block and never exit.
  const std::optional<std::string> told = readToEnd(error.ends[0], guard);
  if (!told) kill(pid, SIGKILL);
  int status = 0;
  // Reaps the child in both cases, whether it ended by itself or was killed just now.
  waitpid(pid, &status, 0);
  if (!told) return std::nullopt;
  return Ended{status, *told};
}

fs::path ServerProgram::path() {
  // An empty variable counts as none.
  if (const char* named = std::getenv("SOLVANE_SERVER"); named && *named) return named;
  return fs::read_symlink("/proc/self/exe").parent_path() / "solvane-server";
}

std::optional<int> ServerProgram::stopBy(int signal, std::chrono::milliseconds guard) {
  kill(pid_, signal);
  return awaitEnd(guard);
}

std::optional<int> ServerProgram::awaitEnd(std::chrono::milliseconds guard) {
  // waitpid knows no time limit, so it blocks on a thread of its own and the guard is applied to
  // the future.
  auto ended = std::async(std::launch::async, [pid = pid_] {
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
  });
  if (ended.wait_for(guard) != std::future_status::ready) {
    // Without the kill the wait could last for ever, and so could the destructor of the future,
    // which waits for its thread.
    kill(pid_, SIGKILL);
    ended.wait();
    running_ = false;
    return std::nullopt;
  }
  running_ = false;
  return ended.get();
}

}  // namespace solvane::server

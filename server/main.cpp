// solvane-server [--data-dir DIR] [--port N]: the app server on the player's own machine.

#include <malloc.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/CannotStartThread.h"
#include "core/Server.h"
#include "http/HttpListener.h"
#include "util/CommandLine.h"
#include "util/Number.h"
#include "util/PrivateFiles.h"
#include "util/UserFolders.h"

namespace {

using solvane::server::CannotStartThread;
using solvane::server::HttpListener;
using solvane::server::raiseDescriptorLimit;
using solvane::server::Server;
namespace fs = std::filesystem;

constexpr int kMaxPort = 65535;
constexpr int kUsageStatus = 2;
constexpr std::string_view kUsage =
    "usage: solvane-server [--data-dir DIR] [--port N]\n"
    "Serves the app on this machine's loopback address alone and prints its base address.\n"
    "  --data-dir DIR  keep the database in DIR, by default in solvane/server of the XDG data folder\n"
    "  --port N        listen on port N; 0, the default, takes a free one\n";

struct Arguments {
  fs::path dataDir;
  int port = 0;
  bool help = false;
};

/// A command line that cannot be followed, and why.
struct BadArguments : std::runtime_error {
  using std::runtime_error::runtime_error;
};

Arguments parse(const std::vector<std::string_view>& words) {
  Arguments arguments;
  for (auto next = words.begin(); next != words.end();) {
    const std::string option(*next++);
    if (solvane::isHelpOption(option)) {
      arguments.help = true;
      continue;
    }
    if (option != "--data-dir" && option != "--port") throw BadArguments("unknown option " + option);
    if (next == words.end() || next->empty()) throw BadArguments(option + " needs a value");
    const std::string value(*next++);
    if (option == "--data-dir") {
      arguments.dataDir = value;
    } else if (const std::optional<int> port = solvane::Number(value).within(0, kMaxPort)) {
      arguments.port = *port;
    } else {
      throw BadArguments("--port needs a whole number from 0 to " + std::to_string(kMaxPort) + ", not \"" + value +
                         "\"");
    }
  }
  return arguments;
}

fs::path defaultDataDir() { return solvane::userFolder("XDG_DATA_HOME", ".local/share") / "solvane/server"; }

/// What went wrong in the data folder, which the message names already.
std::string reasonOf(const std::exception& failure, const fs::path& dataDir) {
  if (const auto* trouble = dynamic_cast<const solvane::PathTrouble*>(&failure)) {
    return trouble->path == dataDir ? trouble->reason : trouble->what();
  }
  const auto* system = dynamic_cast<const fs::filesystem_error*>(&failure);
  return system ? system->code().message() : failure.what();
}

Server open(const fs::path& dataDir) {
  try {
    // A server that finds it can keep nothing more stops the program as a stop signal does, and says why below.
    return Server(dataDir, {.whenUnusable = [] { kill(getpid(), SIGTERM); }});
  } catch (const CannotStartThread&) {
    throw;  // which says what it could not do, and is no fault of the folder
  } catch (const std::exception& failure) {
    throw std::runtime_error("cannot use the data folder " + dataDir.string() + ": " + reasonOf(failure, dataDir));
  }
}

/// Each password hash maps its memory when it begins and unmaps it when it ends, many times a second while players log
/// in, and holds the process's map of memory meanwhile. A thread whose heap grows or shrinks must change that map too,
/// so it waits, and a request that holds the database's turn makes every other wait with it. Heaps that grow in larger
/// steps, and keep a few megabytes free at their top rather than handing them back at once, seldom change the map. The
/// steps cost nothing until they are used.
void steadyHeaps() {
#ifdef __GLIBC__
  constexpr int kHeapStep = 8 * 1024 * 1024;
  mallopt(M_TOP_PAD, kHeapStep);
  mallopt(M_TRIM_THRESHOLD, kHeapStep);
#endif
}

void serveUntilStopped(const Arguments& arguments) {
  // Blocked before any thread starts, so that only the wait below takes them. A hang-up, as when the terminal that
  // started the server closes, stops it as a request to end does.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&stopSignals, signal);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  raiseDescriptorLimit();
  steadyHeaps();
  Server server = open(arguments.dataDir.empty() ? defaultDataDir() : arguments.dataDir);
  const HttpListener listener(server, arguments.port);
  std::cout << listener.baseAddress() << std::endl;

  int received = 0;
  sigwait(&stopSignals, &received);
  // The listener then finishes the requests under way, which a search or the logins queued for their hashes would
  // otherwise hold for seconds.
  server.stopSlowWork();
  if (const std::optional<std::string> reason = server.unusable()) throw std::runtime_error(*reason);
}

}  // namespace

int main(int argc, char** argv) {
  // A line that cannot be written, as when the reader of the output has gone, is dropped, and the server serves on.
  std::signal(SIGPIPE, SIG_IGN);
  Arguments arguments;
  try {
    arguments = parse({argv + 1, argv + argc});
  } catch (const BadArguments& bad) {
    std::cerr << solvane::usageRefusal("solvane-server", bad.what()) << '\n';
    return kUsageStatus;
  }
  if (arguments.help) {
    std::cout << kUsage;
    return EXIT_SUCCESS;
  }
  try {
    serveUntilStopped(arguments);
  } catch (const std::bad_alloc&) {
    std::cerr << "solvane-server: not enough memory\n";
    return EXIT_FAILURE;
  } catch (const std::exception& failure) {
    std::cerr << "solvane-server: " << failure.what() << '\n';
    return EXIT_FAILURE;
  }
}

// solvane-server [--data-dir DIR] [--port N]: the app server on the player's own machine.

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <vector>

#include "core/Server.h"
#include "http/HttpListener.h"
#include "util/Number.h"

namespace {

using solvane::server::HttpListener;
using solvane::server::Server;
namespace fs = std::filesystem;

constexpr int kMaxPort = 65535;
constexpr int kUsageStatus = 2;

struct Arguments {
  fs::path dataDir;
  int port = 0;
};

std::optional<Arguments> parse(const std::vector<std::string_view>& words) {
  if (words.size() % 2 != 0) return std::nullopt;
  Arguments arguments;
  for (std::size_t i = 0; i < words.size(); i += 2) {
    const std::optional<int> port = solvane::Number(words[i + 1]).within(0, kMaxPort);
    if (words[i] == "--data-dir" && !words[i + 1].empty()) {
      arguments.dataDir = words[i + 1];
    } else if (words[i] == "--port" && port) {
      arguments.port = *port;
    } else {
      return std::nullopt;
    }
  }
  return arguments;
}

fs::path defaultDataDir() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / "solvane/server";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/solvane/server";
  throw std::runtime_error("HOME is not set; name a folder with --data-dir");
}

Server open(const fs::path& dataDir) {
  try {
    return Server(dataDir, {});
  } catch (const std::exception& failure) {
    const auto* system = dynamic_cast<const fs::filesystem_error*>(&failure);
    const std::string reason = system ? system->code().message() : failure.what();
    throw std::runtime_error("cannot use the data folder " + dataDir.string() + ": " + reason);
  }
}

void serveUntilStopped(const Arguments& arguments) {
  // Blocked before any thread starts, so that only the wait below takes them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGTERM);
  sigaddset(&stopSignals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  Server server = open(arguments.dataDir.empty() ? defaultDataDir() : arguments.dataDir);
  const HttpListener listener(server, arguments.port);
  std::cout << listener.baseAddress() << std::endl;

  int received = 0;
  sigwait(&stopSignals, &received);
  // The listener then finishes the requests under way, which a search would otherwise hold for seconds.
  server.stopSearches();
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Arguments> arguments = parse({argv + 1, argv + argc});
  if (!arguments) {
    std::cerr << "usage: solvane-server [--data-dir DIR] [--port N]\n";
    return kUsageStatus;
  }
  try {
    serveUntilStopped(*arguments);
  } catch (const std::exception& failure) {
    std::cerr << "solvane-server: " << failure.what() << '\n';
    return EXIT_FAILURE;
  }
}

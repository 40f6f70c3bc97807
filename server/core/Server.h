#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Rules.h"
#include "core/SlowWork.h"
#include "core/Time.h"
#include "solver/Mate.h"
#include "solver/Work.h"

namespace solvane::server {

struct Route;

/// The app server without its socket.
class Server {
 public:
  static constexpr std::string_view kBasePath = "/vlm/";
  static constexpr std::string_view kDatabaseFile = "solvane.db";

  struct Options {
    std::function<Time()> clock = systemTime;
    /// What must not change when the wall clock is set, such as the time of a festival run, is measured by this one.
    std::function<Time()> steadyClock = steadyTime;
    /// What a new database starts with, in place of data/starter-works.txt.
    std::optional<std::vector<Work>> starterWorks;
    /// How many positions one request may search.
    std::uint64_t searchNodes = kDefaultNodes;
    /// How many searches and password hashes may run at once.
    SlowWork::Options slowWork;
    /// Called once, from the request that finds the server `unusable`, so that the program stops.
    std::function<void()> whenUnusable;
    /// How long a request waits for another program that holds the database before it fails.
    std::chrono::milliseconds busyWait = Database::kBusyWait;
  };

  struct Response {
    int status = 200;
    std::string contentType;
    std::string body;
    /// With a 405: the methods that the target takes.
    std::string allow;
  };

  /// Makes the folder and its database on the first start. Throws when they cannot be used.
  Server(const std::filesystem::path& dataDir, Options options);
  ~Server();

  /// Answers one request in one transaction; `target` is a path with its query. Any thread may call it. A page
  /// answers HEAD as GET, and the socket sends the head of that answer alone.
  Response handle(std::string_view method, std::string_view target, std::string_view body);
  /// Answers a request whose body was too long to be read, as the target refuses any malformed request.
  Response refuseLongBody(std::string_view method, std::string_view target) const;
  /// Whether the target is a page for a browser or a web view, rather than a call of the app.
  bool servesPage(std::string_view target) const;
  /// Cuts short every search under way, and every later one, and refuses every password hash that has not started,
  /// so that the requests under way end soon when the server is to stop: only the hashes under way finish. The
  /// requests refused change nothing. Any thread may call it.
  void stopSlowWork();
  /// The most requests that can be waiting at once for a search or a password hash, each on the thread that serves
  /// it. Any thread may call it.
  int mostWaiting() const;
  /// Why the server can keep nothing more: its database's path no longer leads to the file that it opened, as when that
  /// was removed or replaced while the server ran. From then on every request is refused. Any thread may call it.
  std::optional<std::string> unusable() const;

 private:
  struct State;
  struct Found {
    const Route* route = nullptr;
    std::string_view pathTail;
  };
  Found find(std::string_view target) const;
  /// The refusal of a target that is not served, or not to this method.
  std::optional<Response> refuseMethod(std::string_view method, const Found& found) const;
  std::unique_ptr<State> state_;
};

}  // namespace solvane::server

#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Server.h"
#include "support/SampleWorks.h"
#include "util/FormVars.h"

namespace solvane::server {

class TestServer;

/// A logged-in user of a `TestServer`, who talks to it as the app would.
struct Player {
  /// Adds the session key and the game's id to the fields.
  FormVars post(std::string_view path, FormVars fields = {}) const;

  /// The reply to an automatic login, which holds the user record.
  FormVars record() const { return post("logins/loginJudge/"); }
  FormVars firstInfo() const { return post("users/getFirstInfo/"); }
  int level() const { return record().number("lv").intOr(0); }
  int coins() const { return firstInfo().number("tc").intOr(-1); }

  /// Opens the work, reports the first move of its solution and returns the report's reply.
  FormVars solve(int workId, int seconds = 30) const;
  /// Solves recommended works until the level is reached, and returns how many. Throws when they run out.
  int reachLevel(int level) const;

  TestServer* server;
  std::string key;
  int id;
};

/// The real server in this process, on a temporary folder and a clock that only the test moves.
class TestServer {
 public:
  /// Noon (UTC) on 15 April 2026.
  static constexpr Time kStart = 1776254400;
  /// In place of a list of works: those that the server ships with.
  static constexpr std::nullopt_t kStarterWorks = std::nullopt;

  explicit TestServer(std::optional<std::vector<Work>> works = sampleWorks());
  ~TestServer();

  Server& server() { return *server_; }
  const std::filesystem::path& dataDir() const { return dataDir_; }
  /// A change takes effect at the next restart.
  Server::Options& options() { return options_; }
  /// Ends the server and starts another on the same folder.
  void restart();
  /// Time passes, on the wall clock and the steady one alike.
  void advanceClock(Time seconds) {
    now_ += seconds;
    steady_ += seconds;
  }
  /// The player sets the machine's clock; no time passes.
  void stepWallClock(Time seconds) { now_ += seconds; }

  /// Paths are below the base. Throws unless the server answers with form variables.
  FormVars post(std::string_view path, const FormVars& fields);
  Server::Response get(std::string_view path);

  Player guest(int level = 1);
  Player registered(std::string_view name, std::string_view password = "secret", int level = 1);

  /// Publishes a work of that player without the review, and returns its number.
  int publish(const Player& author, const Work& work);

 private:
  Player playerOf(const FormVars& login, int level);

  std::filesystem::path dataDir_;
  std::atomic<Time> now_ = kStart;
  std::atomic<Time> steady_ = 0;
  Server::Options options_;
  std::unique_ptr<Server> server_;
};

}  // namespace solvane::server

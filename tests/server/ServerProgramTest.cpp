// The server program, stopped as the app stops the one that it starts.

#include <httplib.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <future>

#include "core/Rules.h"
#include "server/Expect.h"
#include "solver/Problems.h"

extern char** environ;

namespace solvane::server {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// A chase across an open board, which the server's budget of nodes takes many seconds to give up on.
constexpr std::string_view kEndless = "k55 R* R* B* B* S* S* N* N* L* L* P*";
/// Far longer than a stop takes, and far shorter than such a search.
constexpr auto kStopGuard = 5s;
constexpr int kReadSeconds = 60;

/// A folder of its own, for as long as it lives.
struct Folder {
  Folder() {
    std::string name = fs::temp_directory_path() / "solvane-program-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
    path = name;
  }
  Folder(const Folder&) = delete;
  ~Folder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
  fs::path path;
};

fs::path serverProgram() { return fs::read_symlink("/proc/self/exe").parent_path() / "solvane-server"; }

/// The program as a child on the folder, with the port of the base address that it prints first.
class ServerProcess {
 public:
  explicit ServerProcess(const fs::path& dataDir) {
    std::array<int, 2> output{};
    if (pipe(output.data()) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    std::array<std::string, 5> words{serverProgram(), "--data-dir", dataDir, "--port", "0"};
    std::array<char*, words.size() + 1> argv{};
    for (std::size_t i = 0; i < words.size(); ++i) argv[i] = words[i].data();
    const int failed = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    if (failed) throw std::runtime_error("cannot start " + words[0]);
    std::array<char, 256> line{};
    FILE* printed = fdopen(output[0], "r");
    const std::string address = std::fgets(line.data(), line.size(), printed) ? line.data() : "";
    std::fclose(printed);
    port_ = std::stoi(address.substr(address.rfind(':') + 1));
  }
  ServerProcess(const ServerProcess&) = delete;
  ~ServerProcess() {
    if (running_) kill(pid_, SIGKILL);
    if (running_) waitpid(pid_, nullptr, 0);
  }

  /// Sends the signal and waits for the program to end; nothing when it does not within the guard.
  std::optional<int> stopBy(int signal) {
    kill(pid_, signal);
    auto ended = std::async(std::launch::async, [pid = pid_] {
      int status = 0;
      waitpid(pid, &status, 0);
      return status;
    });
    if (ended.wait_for(kStopGuard) != std::future_status::ready) return std::nullopt;
    running_ = false;
    return ended.get();
  }

  FormVars post(const std::string& path, FormVars fields) const {
    httplib::Client http("127.0.0.1", port_);
    http.set_read_timeout(kReadSeconds);
    const auto reply = http.Post("/vlm/" + path + "?1", fields.encode(), "application/x-www-form-urlencoded");
    return reply ? FormVars::parse(reply->body).value_or(FormVars()) : FormVars();
  }

 private:
  pid_t pid_ = 0;
  int port_ = 0;
  bool running_ = true;
};

TEST(ServerProgram, EndsOnItsSignalWhileChecksSearch) {
  const Folder folder;
  const fs::path database = folder.path / "server" / Server::kDatabaseFile;
  ServerProcess server(folder.path / "server");
  const std::string key = server.post("logins/loginJudge/", {{"session_key", 1}, {"game_id", 2}}).get("key");
  Database(database).run("UPDATE users SET experience = 100000");
  const FormVars own{{"session_key", key}, {"game_id", 2}};
  FormVars creation{{"id", 1}, {"csv", problem(kEndless)}};
  creation.merge(own);
  server.post("creates/saveCreate2/", creation);

  // One more than a player may have under way: the one refused tells that the others search.
  FormVars check{{"tumesceneId", 1}, {"csv", problem(kEndless)}};
  check.merge(own);
  std::promise<void> refused;
  std::atomic<bool> told = false;
  std::vector<std::future<FormVars>> checks;
  for (int i = 0; i <= rules::kSearchesPerAccount; ++i) {
    checks.push_back(std::async(std::launch::async, [&] {
      FormVars reply = server.post("createChecks/tumeCheck/", check);
      if (!told.exchange(true)) refused.set_value();
      return reply;
    }));
  }
  refused.get_future().wait();

  const std::optional<int> status = server.stopBy(SIGTERM);
  ASSERT_TRUE(status) << "still running";
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
  // Refused, or left without a reply; none decided.
  for (auto& reply : checks) EXPECT_THAT(reply.get(), testing::AnyOf(IsError(2), testing::Eq(FormVars())));
  Database db(database);
  EXPECT_EQ(db.count("SELECT count(*) FROM coin_entries WHERE amount < 0"), 0) << "nothing charged";
  EXPECT_EQ(db.count("SELECT count(*) FROM creations WHERE mate_result IS NOT NULL"), 0) << "nothing kept";
}

}  // namespace
}  // namespace solvane::server

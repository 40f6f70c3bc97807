// The server program, stopped as the app stops the one that it starts.

#include <arpa/inet.h>
#include <httplib.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>

#include "core/Rules.h"
#include "server/Expect.h"
#include "solver/Problems.h"
#include "support/ServerProgram.h"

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

/// The program on the folder, and a client of it.
class ServerProcess {
 public:
  explicit ServerProcess(const fs::path& dataDir, const fs::path& errors = {}) : program_(dataDir, errors) {}
  ServerProcess(const fs::path& dataDir, ServerProgram::Unread output) : program_(dataDir, output) {}

  std::optional<int> stopBy(int signal) { return program_.stopBy(signal, kStopGuard); }
  std::optional<int> awaitEnd() { return program_.awaitEnd(kStopGuard); }

  FormVars post(const std::string& path, FormVars fields) const {
    httplib::Client http("127.0.0.1", program_.port());
    http.set_read_timeout(kReadSeconds);
    const auto reply = http.Post("/vlm/" + path + "?1", fields.encode(), "application/x-www-form-urlencoded");
    return reply ? FormVars::parse(reply->body).value_or(FormVars()) : FormVars();
  }

 private:
  ServerProgram program_;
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
  // Each has its reply: the one beyond the player's share was refused at once, the others when the stop cut them short.
  for (auto& reply : checks) EXPECT_THAT(reply.get(), IsError(2));
  Database db(database);
  EXPECT_EQ(db.count("SELECT count(*) FROM coin_entries WHERE amount < 0"), 0) << "nothing charged";
  EXPECT_EQ(db.count("SELECT count(*) FROM creations WHERE mate_result IS NOT NULL"), 0) << "nothing kept";
}

TEST(ServerProgram, RefusesAndEndsSayingWhyWhenItsDatabaseIsRemoved) {
  const Folder folder;
  const fs::path database = folder.path / "server" / Server::kDatabaseFile;
  const fs::path errors = folder.path / "errors.txt";
  ServerProcess server(folder.path / "server", errors);
  const FormVars newGuest{{"session_key", 1}, {"game_id", 2}};
  ASSERT_TRUE(server.post("logins/loginJudge/", newGuest).has("key"));

  fs::remove(database);
  EXPECT_THAT(server.post("logins/loginJudge/", newGuest), IsError(2));
  const std::optional<int> status = server.awaitEnd();
  ASSERT_TRUE(status) << "still running";
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == EXIT_FAILURE) << *status;
  std::ifstream said(errors);
  const std::string text{std::istreambuf_iterator<char>(said), {}};
  EXPECT_THAT(text, testing::EndsWith("solvane-server: the database " + database.string() +
                                      " was removed while the server ran, so it can keep nothing more\n"));
}

/// A port that nothing listens on, as far as the system can tell.
int freePort() {
  const int probe = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t length = sizeof address;
  bind(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address);
  getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
  close(probe);
  return ntohs(address.sin_port);
}

bool endedWell(const std::optional<int>& status) { return status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0; }

// As when it was started with its output into a reader that has gone: each line that it writes fails.
TEST(ServerProgram, ServesOnWhenNoOneReadsItsOutput) {
  const Folder folder;
  ServerProcess server(folder.path / "server", ServerProgram::Unread{freePort()});
  EXPECT_THAT(server.post("logins/loginJudge/", {{"session_key", 1}, {"game_id", 2}}), Holds({{"lc", 2}}));
  EXPECT_TRUE(endedWell(server.stopBy(SIGTERM)));
}

// As when the terminal that started it closes.
TEST(ServerProgram, EndsOnAHangUpAsOnItsSignal) {
  const Folder folder;
  ServerProcess server(folder.path / "server");
  EXPECT_THAT(server.post("logins/loginJudge/", {{"session_key", 1}, {"game_id", 2}}), Holds({{"lc", 2}}));
  EXPECT_TRUE(endedWell(server.stopBy(SIGHUP)));
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif

// Each thread takes room for its stack, so a limit on memory leaves room for only some of them.
TEST(ServerProgram, SaysSoAndEndsWhenItCannotStartItsThreads) {
  if (kAddressSanitizer) GTEST_SKIP() << "the address sanitizer alone takes more room than the limits give";
  const Folder folder;
  for (const std::size_t kilobytes : {61'440, 204'800}) {
    SCOPED_TRACE(kilobytes);
    const auto ended =
        ServerProgram::runWithin({"--data-dir", folder.path / "server", "--port", "0"}, kilobytes, kStopGuard);
    ASSERT_TRUE(ended) << "still running";
    EXPECT_TRUE(WIFEXITED(ended->status) && WEXITSTATUS(ended->status) == 1);
    // One line, and about the start rather than the folder.
    EXPECT_THAT(ended->told,
                testing::MatchesRegex("solvane-server: (cannot start a thread: [^\n]+|not enough memory)\n"));
  }
}

}  // namespace
}  // namespace solvane::server

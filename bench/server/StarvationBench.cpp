// The server program itself, over loopback, while other programs try to starve it: clients that ask for checks which
// no search can decide, connections that trickle in a byte every two seconds, connections that send nothing and are
// opened again as soon as they close, as a web page's hints to connect in advance open them, connections that send
// the head of a request and never its body, and clients that log in by password one login after another. The targets:
// 99 of 100 ordinary list and detail requests are answered within 100 ms, beside idle connections within 10 ms, and
// beside password logins within 20 ms, or four times as long as alone if that is more; a request that arrives in two
// writes is answered however many idle connections are reopened beside it; a stop ends within a second however many
// logins wait; and the server stays within its memory budget, and under 256 MB once idle again.
//
// It runs the solvane-server beside it, or the program that SOLVANE_SERVER names.

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "core/Database.h"
#include "core/Server.h"
#include "http/Capacity.h"
#include "solver/Problems.h"
#include "support/ServerProgram.h"
#include "util/FormVars.h"

namespace solvane::server {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kSearchers = 14;
constexpr int kSlowConnections = 16;
/// As many as a browser keeps open at once, all to one server.
constexpr int kIdleConnections = 256;
/// For the memory over time: a minute of searches beside more slow connections, which keep more HTTP workers busy.
constexpr int kSlowConnectionsBesideSearches = 40;
constexpr auto kPressureTime = 60s;
constexpr int kRequests = 100;
constexpr auto kTrickle = 2s;
/// How long a player waits for a reply, and how many times before giving up on the server.
constexpr auto kPatience = 20s;
constexpr int kMostUnanswered = 3;
constexpr auto kPauseAfterFailure = 100ms;
/// The works that the server ships with.
constexpr int kWorks = 319;
constexpr std::string_view kEndless = "k55 R* R* B* B* S* S* N* N* L* L* P*";

/// The server program as a child, on a folder of its own.
class ServerProcess {
 public:
  ServerProcess() : dataDir_(makeDataDir()), program_(dataDir_) {}

  ~ServerProcess() {
    if (!stopped_) program_.stopBy(SIGTERM, kPatience);
    std::error_code ignored;
    fs::remove_all(dataDir_, ignored);
  }

  /// Stops it as the app does, and returns how long it took to end; nothing when it had not ended in time.
  std::optional<Clock::duration> stop() {
    stopped_ = true;
    const auto start = Clock::now();
    if (!program_.stopBy(SIGTERM, kPatience)) return std::nullopt;
    return Clock::now() - start;
  }

  int port() const { return program_.port(); }
  const fs::path& dataDir() const { return dataDir_; }

  /// The most memory that the server has held at once, so far.
  double peakMegabytes() const { return megabytesOf("VmHWM:"); }
  double residentMegabytes() const { return megabytesOf("VmRSS:"); }

 private:
  double megabytesOf(std::string_view field) const {
    std::ifstream status("/proc/" + std::to_string(program_.pid()) + "/status");
    for (std::string word; status >> word;) {
      if (word != field) continue;
      double kilobytes = 0;
      status >> kilobytes;
      return kilobytes / 1024;
    }
    return 0;
  }

  static fs::path makeDataDir() {
    fs::path folder = fs::temp_directory_path() / ("solvane-bench-" + std::to_string(getpid()));
    fs::remove_all(folder);
    return folder;
  }

  fs::path dataDir_;
  ServerProgram program_;
  bool stopped_ = false;
};

/// A player who talks to the server as the app does.
struct Player {
  FormVars post(const std::string& path, FormVars fields = {}) const {
    httplib::Client http("127.0.0.1", port);
    http.set_read_timeout(kPatience);
    fields.merge({{"session_key", key}, {"game_id", 2}});
    const auto reply = http.Post("/vlm/" + path + "?1", fields.encode(), "application/x-www-form-urlencoded");
    if (!reply) throw std::runtime_error(path + " got no reply");
    // Such as a 503, when the server had no room for the connection.
    if (reply->status != 200) throw std::runtime_error(path + " got status " + std::to_string(reply->status));
    return FormVars::parse(reply->body).value_or(FormVars());
  }

  int port;
  std::string key = "1";
};

Player guestOf(const ServerProcess& server) {
  const Player nobody{server.port()};
  return {server.port(), nobody.post("logins/loginJudge/").get("key")};
}

/// Gives every player so far the highest level, at which every work opens and creation too.
void raiseEveryone(const ServerProcess& server) {
  Database db(server.dataDir() / Server::kDatabaseFile);
  db.run("UPDATE users SET experience = 100000");
}

/// Creators, each with the position of an endless chase as a creation.
std::vector<Player> creatorsOf(const ServerProcess& server) {
  std::vector<Player> creators;
  for (int i = 0; i < kSearchers; ++i) creators.push_back(guestOf(server));
  raiseEveryone(server);
  for (const Player& creator : creators) creator.post("creates/saveCreate2/", {{"id", 1}, {"csv", problem(kEndless)}});
  return creators;
}

/// Runs its work on threads of its own until it is dropped.
class Pressure {
 public:
  Pressure(int threads, const std::function<void(const std::atomic<bool>& stopping)>& work) {
    for (int i = 0; i < threads; ++i) threads_.emplace_back([this, work] { work(stopping_); });
  }
  ~Pressure() {
    stopping_ = true;
    for (std::thread& thread : threads_) thread.join();
  }

 private:
  std::atomic<bool> stopping_ = false;
  std::vector<std::thread> threads_;
};

/// Times list and detail requests of an ordinary player, one every `interval`. One that gets no reply counts as
/// taking as long as the player waited.
void measureOrdinaryRequests(benchmark::State& state, const Player& reader, Clock::duration interval) {
  std::vector<double> milliseconds;
  int unanswered = 0;
  for (int i = 0; i < kRequests; ++i) {
    const std::string path = i % 2 == 0 ? "works/getAllWorkList/" + std::to_string(1 + i % (kWorks / 7))
                                        : "works/getWorkDetail//" + std::to_string(1 + i * 3 % kWorks);
    const auto start = Clock::now();
    try {
      if (reader.post(path).has("error")) return state.SkipWithError((path + " was refused").c_str());
    } catch (const std::runtime_error&) {
      if (++unanswered == kMostUnanswered) return state.SkipWithError("the server has stopped answering");
    }
    const auto taken = Clock::now() - start;
    milliseconds.push_back(std::chrono::duration<double, std::milli>(taken).count());
    std::this_thread::sleep_for(interval - std::min(interval, taken));
  }
  std::ranges::sort(milliseconds);
  state.SetIterationTime(milliseconds[kRequests * 99 / 100 - 1] / 1000);
  state.counters["p99_ms"] = milliseconds[kRequests * 99 / 100 - 1];
  state.counters["slowest_ms"] = milliseconds.back();
  state.counters["unanswered"] = unanswered;
}

/// Creators who ask for a check of their endless chase, one after another, each on a thread of its own.
class UndecidableChecks {
 public:
  explicit UndecidableChecks(const ServerProcess& server)
      : creators_(creatorsOf(server)), pressure_(kSearchers, [this](const std::atomic<bool>& stopping) {
          const Player& creator = creators_[next_++];
          while (!stopping) {
            const FormVars reply =
                creator.post("createChecks/tumeCheck/", {{"tumesceneId", 1}, {"csv", problem(kEndless)}});
            ++(reply.has("error") ? refused_ : searched_);
          }
        }) {}

  void count(benchmark::State& state) const {
    state.counters["searched"] = searched_.load();
    state.counters["refused"] = refused_.load();
  }

 private:
  const std::vector<Player> creators_;
  std::atomic<int> next_ = 0;
  std::atomic<int> searched_ = 0;
  std::atomic<int> refused_ = 0;
  // Last, so that its threads stop before the rest goes.
  const Pressure pressure_;
};

void besideUndecidableChecks(benchmark::State& state) {
  for ([[maybe_unused]] auto iteration : state) {
    const ServerProcess server;
    const Player reader = guestOf(server);
    const double before = server.peakMegabytes();
    {
      const UndecidableChecks checks(server);
      std::this_thread::sleep_for(1s);
      measureOrdinaryRequests(state, reader, 50ms);
      checks.count(state);
    }
    state.counters["idle_MB"] = before;
    state.counters["peak_MB"] = server.peakMegabytes();
  }
}

/// Sends the head of a request a byte at a time; starts again when the server drops it.
void trickle(int port, const std::atomic<bool>& stopping) {
  const std::string head = "POST /vlm/works/getWorkDetail//1 HTTP/1.1\r\nHost: 127.0.0.1\r\n";
  while (!stopping) {
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
      for (std::size_t sent = 0; !stopping; sent = (sent + 1) % head.size()) {
        if (send(connection, &head[sent], 1, MSG_NOSIGNAL) != 1) break;
        pollfd watched{connection, POLLIN, 0};
        if (poll(&watched, 1, std::chrono::milliseconds(kTrickle).count()) != 0) break;
      }
    }
    close(connection);
  }
}

void besideSlowConnections(benchmark::State& state) {
  for ([[maybe_unused]] auto iteration : state) {
    const ServerProcess server;
    const Player reader = guestOf(server);
    raiseEveryone(server);
    {
      const Pressure slow(kSlowConnections,
                          [&](const std::atomic<bool>& stopping) { trickle(server.port(), stopping); });
      std::this_thread::sleep_for(1s);
      measureOrdinaryRequests(state, reader, 100ms);
    }
    state.counters["peak_MB"] = server.peakMegabytes();
  }
}

int connectTo(int port) {
  const int connection = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address);
  return connection;
}

/// Connects, and sends what it is told to begin with.
int openWith(int port, std::string_view opening) {
  const int connection = connectTo(port);
  if (!opening.empty()) send(connection, opening.data(), opening.size(), MSG_NOSIGNAL);
  return connection;
}

/// Holds connections that send what they are told to begin with and then nothing, and opens another as soon as the
/// server closes one. Counts them.
void holdOpen(int port, int connections, std::string_view opening, const std::atomic<bool>& stopping,
              std::atomic<int>& reopened) {
  constexpr int kLookMilliseconds = 10;
  std::vector<pollfd> open(connections);
  for (pollfd& watched : open) watched = {openWith(port, opening), POLLIN, 0};
  while (!stopping) {
    if (poll(open.data(), open.size(), kLookMilliseconds) <= 0) continue;
    for (pollfd& watched : open) {
      if (watched.revents == 0) continue;
      close(watched.fd);
      watched = {openWith(port, opening), POLLIN, 0};
      ++reopened;
    }
  }
  for (const pollfd& watched : open) close(watched.fd);
}

/// Holds connections that send nothing, and opens another as soon as the server closes one. Counts them.
void holdIdle(int port, int connections, const std::atomic<bool>& stopping, std::atomic<int>& reopened) {
  holdOpen(port, connections, "", stopping, reopened);
}

void besideIdleConnections(benchmark::State& state) {
  raiseDescriptorLimit();
  for ([[maybe_unused]] auto iteration : state) {
    const ServerProcess server;
    const Player reader = guestOf(server);
    raiseEveryone(server);
    std::atomic<int> reopened = 0;
    {
      const Pressure idle(1, [&](const std::atomic<bool>& stopping) {
        holdIdle(server.port(), static_cast<int>(state.range(0)), stopping, reopened);
      });
      std::this_thread::sleep_for(1s);
      measureOrdinaryRequests(state, reader, 50ms);
    }
    state.counters["reopened"] = reopened.load();
    state.counters["peak_MB"] = server.peakMegabytes();
  }
}

/// Connections that send the head of a request, which promises a body, and never the body; each is opened again as
/// soon as the server closes it.
void besideHeadOnlyConnections(benchmark::State& state) {
  raiseDescriptorLimit();
  for ([[maybe_unused]] auto iteration : state) {
    const ServerProcess server;
    const Player reader = guestOf(server);
    raiseEveryone(server);
    const std::string head =
        "POST /vlm/works/getWorkDetail//1 HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(server.port()) +
        "\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: 100\r\n\r\n";
    std::atomic<int> reopened = 0;
    {
      const Pressure heads(1, [&](const std::atomic<bool>& stopping) {
        holdOpen(server.port(), static_cast<int>(state.range(0)), head, stopping, reopened);
      });
      std::this_thread::sleep_for(1s);
      measureOrdinaryRequests(state, reader, 50ms);
    }
    state.counters["reopened"] = reopened.load();
    state.counters["peak_MB"] = server.peakMegabytes();
  }
}

/// Sends a request as its head and then, 20 ms later, its body, and waits for the reply. Whether it came.
bool sendInTwoWrites(int port, const std::string& key) {
  const std::string body = "session_key=" + key + "&game_id=2";
  const std::string head =
      "POST /vlm/works/getWorkDetail//1 HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) +
      "\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: " + std::to_string(body.size()) +
      "\r\n\r\n";
  const int connection = connectTo(port);
  bool answered = send(connection, head.data(), head.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(head.size());
  std::this_thread::sleep_for(20ms);
  answered = answered && send(connection, body.data(), body.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(body.size());
  std::string reply;
  std::array<char, 4096> chunk{};
  for (pollfd watched{connection, POLLIN, 0};
       answered && poll(&watched, 1, std::chrono::milliseconds(kPatience).count()) == 1;) {
    const ssize_t received = recv(connection, chunk.data(), chunk.size(), 0);
    if (received <= 0) break;
    reply.append(chunk.data(), received);
  }
  close(connection);
  return answered && reply.starts_with("HTTP/1.1 200") && reply.find("workid=1") != std::string::npos;
}

/// Requests sent in two writes 20 ms apart, beside as many connections that send nothing and are opened again as soon
/// as they close: how many are answered, and how long each takes from its first write to its reply.
void requestsInTwoWrites(benchmark::State& state) {
  constexpr int kSplitRequests = 50;
  raiseDescriptorLimit();
  for ([[maybe_unused]] auto iteration : state) {
    const ServerProcess server;
    const Player reader = guestOf(server);
    std::atomic<int> reopened = 0;
    std::vector<double> milliseconds;
    int unanswered = 0;
    Clock::duration pressed{};
    {
      const int connections = static_cast<int>(state.range(0));
      const Pressure idle(
          1, [&](const std::atomic<bool>& stopping) { holdIdle(server.port(), connections, stopping, reopened); });
      std::this_thread::sleep_for(1s);
      const auto start = Clock::now();
      const int before = reopened;
      for (int i = 0; i < kSplitRequests; ++i) {
        const auto sent = Clock::now();
        const bool answered = sendInTwoWrites(server.port(), reader.key);
        if (!answered) ++unanswered;
        milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
      }
      pressed = Clock::now() - start;
      state.counters["reopened_per_s"] = (reopened - before) / std::chrono::duration<double>(pressed).count();
    }
    std::ranges::sort(milliseconds);
    const double p99 = milliseconds[kSplitRequests * 99 / 100 - 1];
    state.SetIterationTime(p99 / 1000);
    state.counters["p99_ms"] = p99;
    state.counters["slowest_ms"] = milliseconds.back();
    state.counters["unanswered"] = unanswered;
    state.counters["peak_MB"] = server.peakMegabytes();
  }
}

/// Clients that log in by password, one login after another, each on a thread of its own, with the replies counted.
class PasswordLogins {
 public:
  PasswordLogins(const ServerProcess& server, int clients)
      : pressure_(clients, [this, port = server.port()](const std::atomic<bool>& stopping) {
          const Player someone{port};
          while (!stopping) {
            try {
              ++(someone.post("logins/login/", kAccount).get("lc") == "2" ? loggedIn_ : refused_);
            } catch (const std::runtime_error&) {
              // As once the server has stopped: a client that tried again at once would only take the cores from it.
              ++unanswered_;
              std::this_thread::sleep_for(kPauseAfterFailure);
            }
          }
        }) {}

  /// The account that they all log in to.
  static inline const FormVars kAccount{{"name", "bencher"}, {"pass", "secret"}};

  void count(benchmark::State& state) const {
    state.counters["logins"] = loggedIn_.load();
    state.counters["refused"] = refused_.load();
    state.counters["logins_unanswered"] = unanswered_.load();
  }

 private:
  std::atomic<int> loggedIn_ = 0;
  std::atomic<int> refused_ = 0;
  std::atomic<int> unanswered_ = 0;
  // Last, so that its threads stop before the rest goes.
  const Pressure pressure_;
};

void besidePasswordLogins(benchmark::State& state) {
  for ([[maybe_unused]] auto iteration : state) {
    const ServerProcess server;
    const Player reader = guestOf(server);
    raiseEveryone(server);
    guestOf(server).post("logins/regist/", PasswordLogins::kAccount);
    {
      const PasswordLogins logins(server, static_cast<int>(state.range(0)));
      std::this_thread::sleep_for(1s);
      measureOrdinaryRequests(state, reader, 50ms);
      logins.count(state);
    }
    state.counters["peak_MB"] = server.peakMegabytes();
  }
}

/// How long a stop takes beside clients that log in by password, one login after another, with as many logins waiting
/// for a hash as may.
void stopBesidePasswordLogins(benchmark::State& state) {
  for ([[maybe_unused]] auto iteration : state) {
    ServerProcess server;
    guestOf(server).post("logins/regist/", PasswordLogins::kAccount);
    const PasswordLogins logins(server, static_cast<int>(state.range(0)));
    std::this_thread::sleep_for(1s);
    const auto taken = server.stop();
    if (!taken) return state.SkipWithError("the server did not end");
    const double milliseconds = std::chrono::duration<double, std::milli>(*taken).count();
    state.SetIterationTime(milliseconds / 1000);
    state.counters["stop_ms"] = milliseconds;
    logins.count(state);
  }
}

/// A minute of undecidable checks beside slow connections, and what memory the server keeps once they are over.
void memoryOverAMinute(benchmark::State& state) {
  for ([[maybe_unused]] auto iteration : state) {
    const ServerProcess server;
    {
      const UndecidableChecks checks(server);
      const Pressure slow(kSlowConnectionsBesideSearches,
                          [&](const std::atomic<bool>& stopping) { trickle(server.port(), stopping); });
      std::this_thread::sleep_for(kPressureTime);
      checks.count(state);
    }
    state.counters["peak_MB"] = server.peakMegabytes();
    state.counters["idle_MB"] = server.residentMegabytes();
  }
}

void once(benchmark::internal::Benchmark* run) { run->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond); }

BENCHMARK(besideUndecidableChecks)->Apply(once);
BENCHMARK(besideSlowConnections)->Apply(once);
BENCHMARK(besideIdleConnections)->Arg(kIdleConnections)->Arg(10'000)->Apply(once);
BENCHMARK(besideHeadOnlyConnections)->Arg(1000)->Apply(once);
BENCHMARK(requestsInTwoWrites)->Arg(130)->Arg(256)->Arg(1000)->Apply(once);
BENCHMARK(besidePasswordLogins)->Arg(0)->Arg(64)->Arg(128)->Arg(256)->Apply(once);
BENCHMARK(stopBesidePasswordLogins)->Arg(200)->Apply(once);
BENCHMARK(memoryOverAMinute)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace solvane::server

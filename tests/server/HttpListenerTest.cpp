#include "http/HttpListener.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

#include "http/Connection.h"
#include "server/Expect.h"

namespace solvane::server {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr const char* kForm = "application/x-www-form-urlencoded";
/// Only so that a failing test ends. The library by itself gives up on a read after 5 s.
constexpr int kGuardSeconds = 3;
int portOf(const HttpListener& listener) {
  const std::string address = listener.baseAddress();
  return std::stoi(address.substr(address.rfind(':') + 1));
}

/// The start of a request that the listener takes for one of this machine's.
std::string headFor(const HttpListener& listener) {
  return "POST /vlm/works/getWorkDetail//1 HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(portOf(listener)) + "\r\n";
}

/// A whole request of the app's, which any player may send.
std::string wholeRequest(int port) {
  return "POST /vlm/works/getWorkDetail//1 HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) +
         "\r\nContent-Length: 0\r\n\r\n";
}

/// Writes just what it is told to, as a slow or hostile program would.
class RawClient {
 public:
  explicit RawClient(const HttpListener& listener) : RawClient(portOf(listener)) {}
  explicit RawClient(int port) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port)};
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    if (connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
      const int failure = errno;
      close(socket_);
      throw std::system_error(failure, std::generic_category(), "connect");
    }
    const timeval guard{kGuardSeconds, 0};
    setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &guard, sizeof guard);
    setsockopt(socket_, SOL_SOCKET, SO_SNDTIMEO, &guard, sizeof guard);
  }
  RawClient(const RawClient&) = delete;
  ~RawClient() { close(socket_); }

  /// Whether it all went out.
  bool send(std::string_view text) const {
    while (!text.empty()) {
      const ssize_t sent = ::send(socket_, text.data(), text.size(), MSG_NOSIGNAL);
      if (sent <= 0) return false;
      text.remove_prefix(sent);
    }
    return true;
  }

  /// What the server sends next; nothing when the guard runs out first.
  std::optional<std::string> next() const {
    std::array<char, 4096> chunk{};
    const ssize_t received = recv(socket_, chunk.data(), chunk.size(), 0);
    return received > 0 ? std::optional(std::string(chunk.data(), received)) : std::nullopt;
  }

  /// All that the server sends until it closes the connection; nothing when the guard runs out first.
  std::optional<std::string> replyUntilClosed() const {
    std::string reply;
    std::array<char, 4096> chunk{};
    for (;;) {
      const ssize_t received = recv(socket_, chunk.data(), chunk.size(), 0);
      if (received == 0 || (received < 0 && errno == ECONNRESET)) return reply;
      if (received < 0) return std::nullopt;
      reply.append(chunk.data(), received);
    }
  }

 private:
  int socket_;
};

/// A clock that the test moves, and which tells when the listener first looks at it.
class HandClock {
 public:
  Clock::time_point operator()() {
    const std::scoped_lock lock(mutex_);
    looked_ = true;
    looking_.notify_all();
    // Past every deadline, even that of a request which is being answered, so that a listener which would wait
    // forever ends after all.
    if (looksLeft_ && --*looksLeft_ < 0) return Clock::time_point::max();
    return now_;
  }
  void awaitFirstLook() {
    std::unique_lock lock(mutex_);
    looking_.wait_for(lock, std::chrono::seconds(kGuardSeconds), [this] { return looked_; });
  }
  void advance(Clock::duration time) {
    const std::scoped_lock lock(mutex_);
    now_ += time;
  }
  /// After that many more looks, the clock jumps to the end of time.
  void runOutAfter(int looks) {
    const std::scoped_lock lock(mutex_);
    looksLeft_ = looks;
  }
  bool ranOut() {
    const std::scoped_lock lock(mutex_);
    return looksLeft_ && *looksLeft_ < 0;
  }

 private:
  std::mutex mutex_;
  std::condition_variable looking_;
  bool looked_ = false;
  std::optional<int> looksLeft_;
  Clock::time_point now_;
};

/// Clients that each send a whole request on a connection of its own, one after another, until they are dropped.
class Callers {
 public:
  Callers(int port, int threads) {
    for (int i = 0; i < threads; ++i) threads_.emplace_back([this, port] { call(port); });
  }
  Callers(const Callers&) = delete;
  ~Callers() {
    stopping_ = true;
    for (std::thread& thread : threads_) thread.join();
  }

  void awaitAnswers(int count) {
    std::unique_lock lock(mutex_);
    answering_.wait_for(lock, std::chrono::seconds(kGuardSeconds), [&] { return answers_ >= count; });
  }

 private:
  void call(int port) {
    while (!stopping_) {
      try {
        const RawClient client(port);
        client.send(wholeRequest(port));
        const auto reply = client.replyUntilClosed();
        if (!reply || !reply->starts_with("HTTP/1.1 200")) continue;
      } catch (const std::system_error&) {
        continue;  // the listener has gone
      }
      const std::scoped_lock lock(mutex_);
      ++answers_;
      answering_.notify_all();
    }
  }

  std::atomic<bool> stopping_ = false;
  std::mutex mutex_;
  std::condition_variable answering_;
  int answers_ = 0;
  std::vector<std::thread> threads_;
};

HttpListener::Options timedBy(HandClock& clock) {
  return {.clock = [&clock] { return clock(); }, .requestTime = 2s};
}

/// A page of the server's, asked for as the app does, on a connection of its own.
std::optional<int> pageStatus(const HttpListener& listener, TestServer& server) {
  httplib::Client client("127.0.0.1", portOf(listener));
  client.set_read_timeout(kGuardSeconds);
  const auto page = client.Get("/vlm/rewards/getQuorrelPage/?session_key=" + server.guest().key);
  return page ? std::optional(page->status) : std::nullopt;
}

std::vector<std::unique_ptr<RawClient>> idleConnections(const HttpListener& listener, int count) {
  std::vector<std::unique_ptr<RawClient>> idle;
  for (int i = 0; i < count; ++i) idle.push_back(std::make_unique<RawClient>(listener));
  return idle;
}

TEST(HttpListener, CarriesLongFormsDoubleSlashesAndQueries) {
  TestServer server;
  const HttpListener listener(server.server(), 0);
  ASSERT_THAT(listener.baseAddress(), testing::MatchesRegex("http://127\\.0\\.0\\.1:[0-9]+/vlm/"));
  httplib::Client client("127.0.0.1", portOf(listener));
  const std::string key = "session_key=" + server.guest().key;

  const auto detail = client.Post("/vlm/works/getWorkDetail//1?7", key + "&pad=" + std::string(20'000, 'x'), kForm);
  ASSERT_TRUE(detail);
  EXPECT_THAT(FormVars::parse(detail->body), testing::Optional(Holds({{"workid", 1}})));

  const auto page = client.Get("/vlm/rewards/getQuorrelPage/?" + key);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->status, 200);
}

TEST(HttpListener, AnswersOnlyItsOwnAddressAndNoOtherSitesPage) {
  TestServer server;
  const HttpListener listener(server.server(), 0);
  const std::string port = ":" + std::to_string(portOf(listener));
  httplib::Client client("127.0.0.1", portOf(listener));

  struct Case {
    std::string host;
    std::string origin;
    bool served;
    /// Pages alone are opened for a page that hides its origin: another site cannot read them.
    bool pageServed = served;
  };
  const Case cases[] = {
      {"127.0.0.1" + port, "", true},
      {"localhost" + port, "", true},
      {"LocalHost" + port, "", true},
      {"[::1]" + port, "", true},
      // A form on one of its own pages, and the one that the app hands to the browser, which tells no origin. A
      // sandboxed frame of any site tells none either.
      {"127.0.0.1" + port, "http://127.0.0.1" + port, true},
      {"localhost" + port, "http://[::1]" + port, true},
      {"localhost" + port, "null", false, true},
      // A name that the attacker's site makes resolve to this machine.
      {"attacker.example" + port, "", false},
      {"attacker.example", "http://attacker.example", false},
      {"127.0.0.1", "", false},
      {"127.0.0.1:1", "", false},
      {"127.0.0.1" + port + ".attacker.example", "", false},
      {"", "", false},
      // A form that another site posts to this address.
      {"127.0.0.1" + port, "https://attacker.example", false},
      {"127.0.0.1" + port, "http://127.0.0.1:1", false},
      {"127.0.0.1" + port, "http://127.0.0.1" + port + ".attacker.example", false},
  };
  int guests = 0;
  for (const Case& test : cases) {
    SCOPED_TRACE(test.host + " from " + test.origin);
    httplib::Headers headers{{"Host", test.host}};
    if (!test.origin.empty()) headers.emplace("Origin", test.origin);
    const auto login = client.Post("/vlm/logins/loginJudge/", headers, "session_key=1&game_id=2", kForm);
    ASSERT_TRUE(login);
    if (test.served) {
      ++guests;
      EXPECT_THAT(FormVars::parse(login->body), testing::Optional(Holds({{"lc", 2}})));
    } else {
      EXPECT_EQ(login->status, 403);
      EXPECT_EQ(login->body.find("key"), std::string::npos);
    }
    const auto page = client.Get("/vlm/webs/index", headers);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, test.pageServed ? 200 : 403);
  }
  EXPECT_EQ(server.guest().record().text("name"), "ゲスト" + std::to_string(guests + 1));
}

/// What a whole reply says: its status line and headers, and its body.
struct Reply {
  std::string head;
  std::string body;
};

std::optional<Reply> roundTrip(const HttpListener& listener, const std::string& request) {
  const RawClient client(listener);
  client.send(request);
  const auto reply = client.replyUntilClosed();
  if (!reply) return std::nullopt;
  const std::size_t end = reply->find("\r\n\r\n");
  if (end == std::string::npos) return Reply{*reply, ""};
  return Reply{reply->substr(0, end + 2), reply->substr(end + 4)};
}

TEST(HttpListener, RefusesWhatItCannotServeAndSaysWhy) {
  TestServer server;
  const HttpListener listener(server.server(), 0);
  const std::string self = "127.0.0.1:" + std::to_string(portOf(listener));
  const std::string host = "Host: " + self + "\r\n";
  const std::string form = std::string("Content-Type: ") + kForm + "\r\nContent-Length: 12\r\n\r\nsession_key=";
  struct Case {
    std::string name;
    std::string request;
    std::string status;
    /// A header that the refusal must carry, if any.
    std::string header;
  };
  const Case cases[] = {
      // Whichever of the two counted, another reader of the request could take the other.
      {"two hosts", "GET /vlm/webs/index HTTP/1.1\r\n" + host + "Host: attacker.example\r\n\r\n", "400", ""},
      {"two origins",
       "POST /vlm/logins/loginJudge/ HTTP/1.1\r\n" + host + "Origin: http://" + self +
           "\r\nOrigin: https://attacker.example\r\n" + form,
       "400", ""},
      {"a call by GET", "GET /vlm/works/getWorkDetail//1 HTTP/1.1\r\n" + host + "\r\n", "405", "Allow: POST\r\n"},
      {"a call by DELETE", "DELETE /vlm/works/getWorkDetail//1 HTTP/1.1\r\n" + host + "\r\n", "405", "Allow: POST\r\n"},
      {"a page by PUT", "PUT /vlm/webs/index HTTP/1.1\r\n" + host + form, "405", "Allow: GET, HEAD, POST\r\n"},
      {"a multipart form",
       "POST /vlm/logins/loginJudge/ HTTP/1.1\r\n" + host +
           "Content-Type: multipart/form-data; boundary=x\r\nContent-Length: 0\r\n\r\n",
       "400", ""},
      {"another site", "GET /vlm/webs/index HTTP/1.1\r\nHost: attacker.example\r\n\r\n", "403", ""},
      {"no request", "\x01\x02\r\n\r\n", "400", ""},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const auto reply = roundTrip(listener, test.request);
    ASSERT_TRUE(reply);
    EXPECT_THAT(reply->head, testing::StartsWith("HTTP/1.1 " + test.status + " "));
    EXPECT_THAT(reply->head, testing::HasSubstr(test.header));
    EXPECT_THAT(reply->head, testing::HasSubstr("Content-Type: text/"));
    EXPECT_GT(reply->body.size(), 10u);
  }
}

/// As many fields as that, each a few bytes long.
std::string shortFields(int count) {
  std::string fields;
  for (int i = 0; i < count; ++i) fields += "T" + std::to_string(i) + ":\r\n";
  return fields;
}

// What the parser refuses, or cannot hold, ends that connection with a 400 and nothing else: the listener serves on.
TEST(HttpListener, RefusesHeadsAndFramingBeyondTheirLimitsAndServesOn) {
  TestServer server;
  const HttpListener listener(server.server(), 0);
  const std::string chunked = headFor(listener) + "Content-Type: " + kForm + "\r\nTransfer-Encoding: chunked\r\n\r\n";
  const std::string longValue(70'000, 'x');
  struct Case {
    std::string name;
    std::string request;
  };
  const Case cases[] = {
      {"a trailer longer than a head", chunked + "0\r\nTrailer: " + longValue + "\r\n\r\n"},
      {"trailers longer than a head together", chunked + "0\r\n" +
                                                   [] {
                                                     std::string fields;
                                                     for (int i = 0; i < 2'000; ++i)
                                                       fields += "T" + std::to_string(i) + ": " + std::string(40, 'y') +
                                                                 "\r\n";
                                                     return fields;
                                                   }() +
                                                   "\r\n"},
      {"a chunk extension longer than a head", chunked + "1;" + longValue + "\r\nx\r\n0\r\n\r\n"},
      {"a last chunk's extension longer than a head", chunked + "0;" + longValue + "\r\n\r\n"},
      // Each field costs more to keep than its few bytes.
      {"more fields than a request needs", headFor(listener) + shortFields(200) + "Content-Length: 0\r\n\r\n"},
      {"more trailers than a request needs", chunked + "0\r\n" + shortFields(200) + "\r\n"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    EXPECT_THAT(roundTrip(listener, test.request),
                testing::Optional(testing::Field(&Reply::head, testing::StartsWith("HTTP/1.1 400 "))));
    EXPECT_EQ(pageStatus(listener, server), 200);
  }
  // Trailers within the limit are read and have no say: the head's fields are those that count.
  const auto trailed =
      roundTrip(listener, chunked + "17\r\nsession_key=1&game_id=2\r\n0\r\nOrigin: https://attacker.example\r\n\r\n");
  ASSERT_TRUE(trailed);
  EXPECT_THAT(trailed->head, testing::StartsWith("HTTP/1.1 200 "));
}

TEST(HttpListener, AnswersHeadAsGetWithoutTheBody) {
  TestServer server;
  const HttpListener listener(server.server(), 0);
  const std::string request =
      " /vlm/webs/index HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(portOf(listener)) + "\r\n\r\n";
  const auto get = roundTrip(listener, "GET" + request);
  const auto head = roundTrip(listener, "HEAD" + request);
  ASSERT_TRUE(get && head);
  EXPECT_THAT(head->head, testing::StartsWith("HTTP/1.1 200 "));
  EXPECT_THAT(head->head, testing::HasSubstr("Content-Length: " + std::to_string(get->body.size()) + "\r\n"));
  EXPECT_GT(get->body.size(), 0u);
  EXPECT_EQ(head->body, "");
}

// A client that asks leaves its body unsent until it is told to go on, or until it tires of waiting.
TEST(HttpListener, TellsAClientThatWaitsToSendItsBodyToGoOn) {
  TestServer server;
  const HttpListener listener(server.server(), 0);
  const RawClient client(listener);
  const std::string body = "session_key=1&game_id=2";
  client.send(headFor(listener) + "Expect: 100-continue\r\nContent-Type: " + kForm +
              "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n");
  EXPECT_THAT(client.next(), testing::Optional(testing::StartsWith("HTTP/1.1 100 Continue\r\n\r\n")));
  client.send(body);
  EXPECT_THAT(client.replyUntilClosed(), testing::Optional(testing::StartsWith("HTTP/1.1 200 ")));
}

TEST(HttpListener, DropsARequestThatHasNotArrivedByItsDeadline) {
  TestServer server;
  HandClock clock;
  const HttpListener listener(server.server(), 0, timedBy(clock));
  const RawClient trickle(listener);
  // Each byte comes well before a read would time out.
  trickle.send("POST /vlm/works/getW");
  clock.awaitFirstLook();
  clock.advance(2s);
  trickle.send("o");
  EXPECT_THAT(trickle.replyUntilClosed(), testing::Optional(testing::Not(testing::HasSubstr("200 OK"))));
}

TEST(HttpListener, RefusesABodyThatIsTooLongWithoutWaitingForIt) {
  TestServer server;
  HandClock clock;
  const HttpListener listener(server.server(), 0, timedBy(clock));
  const RawClient client(listener);
  client.send(headFor(listener) + "Content-Type: " + kForm + "\r\nContent-Length: 1000000\r\n\r\nsession_key=1&pad=");
  EXPECT_THAT(client.replyUntilClosed(), testing::Optional(testing::EndsWith("\r\n\r\nerror=2")));
}

TEST(HttpListener, AnswersPagesBesideSlowConnections) {
  TestServer server;
  HandClock clock;
  const HttpListener listener(server.server(), 0, timedBy(clock));
  std::vector<std::unique_ptr<RawClient>> slow;
  for (int i = 0; i < 16; ++i) slow.emplace_back(std::make_unique<RawClient>(listener))->send(headFor(listener));

  httplib::Client client("127.0.0.1", portOf(listener));
  client.set_read_timeout(kGuardSeconds);
  const auto page = client.Get("/vlm/rewards/getQuorrelPage/?session_key=" + server.guest().key);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->status, 200);
}

// Connections that send nothing, as a web page's hints to connect in advance open them.
TEST(HttpListener, AnswersBesideIdleConnectionsAndDropsThemByTheirDeadline) {
  TestServer server;
  HandClock clock;
  const HttpListener listener(server.server(), 0, timedBy(clock));
  const auto idle = idleConnections(listener, 64);
  // Answered although the clock has not moved, so while every idle connection is still open.
  EXPECT_EQ(pageStatus(listener, server), 200);
  // Each was accepted before that request was, and its deadline ran from then.
  clock.advance(2s);
  for (const auto& connection : idle)
    EXPECT_THAT(connection->replyUntilClosed(), testing::Optional(testing::IsEmpty()));
}

HttpListener::Options cappedAt(HandClock& clock, int connections) {
  HttpListener::Options options = timedBy(clock);
  options.connections = connections;
  return options;
}

TEST(HttpListener, ClosesTheOldestOfTheConnectionsThatHaveSentNothingWhenFull) {
  TestServer server;
  HandClock clock;
  const HttpListener listener(server.server(), 0, cappedAt(clock, 3));
  const auto idle = idleConnections(listener, 3);
  EXPECT_EQ(pageStatus(listener, server), 200);
  EXPECT_THAT(idle[0]->replyUntilClosed(), testing::Optional(testing::IsEmpty()));
  // The next in age is still open, and is answered once its request arrives.
  idle[1]->send(headFor(listener) + "Content-Length: 0\r\n\r\n");
  EXPECT_THAT(idle[1]->replyUntilClosed(), testing::Optional(testing::StartsWith("HTTP/1.1 200")));
}

// Connections that are opened again as soon as they close turn the cap over quickly. One whose request has begun to
// arrive is given a moment longer than they are, as its body may follow its head a moment later.
TEST(HttpListener, AnswersARequestInTwoWritesWhileConnectionsAreReopenedBesideIt) {
  constexpr int kCap = 4;
  TestServer server;
  HandClock clock;
  const HttpListener listener(server.server(), 0, cappedAt(clock, kCap));
  const RawClient split(listener);
  split.send(headFor(listener));
  // Each one beyond the cap closes the oldest of those that have sent nothing.
  const auto reopened = idleConnections(listener, 4 * kCap);
  clock.advance(1s);
  split.send("Content-Length: 0\r\n\r\n");
  EXPECT_THAT(split.replyUntilClosed(), testing::Optional(testing::StartsWith("HTTP/1.1 200")));
  for (int i = 0; i < 3 * kCap; ++i)
    EXPECT_THAT(reopened[i]->replyUntilClosed(), testing::Optional(testing::IsEmpty()));
}

/// Connects and sends a head that asks to be told to go on, and returns once the listener has read it.
std::unique_ptr<RawClient> headOnly(const HttpListener& listener) {
  auto client = std::make_unique<RawClient>(listener);
  client->send(headFor(listener) + "Expect: 100-continue\r\nContent-Type: " + kForm + "\r\nContent-Length: 23\r\n\r\n");
  EXPECT_THAT(client->next(), testing::Optional(testing::StartsWith("HTTP/1.1 100 ")));
  return client;
}

// A head whose body has stalled is no more deserving than a connection that has sent nothing: at the cap, the one
// that has been silent longest goes first, and a head is told that its request came too late.
TEST(HttpListener, ClosesTheConnectionSilentLongestWhenFullWhetherOrNotItsHeadCame) {
  TestServer server;
  HandClock clock;
  const HttpListener listener(server.server(), 0, cappedAt(clock, 3));
  const RawClient idle(listener);
  const auto stalled = headOnly(listener);
  clock.advance(1s);
  const auto sending = headOnly(listener);

  const RawClient newer(listener);
  EXPECT_THAT(idle.replyUntilClosed(), testing::Optional(testing::IsEmpty())) << "first in age of those as silent";
  const RawClient newest(listener);
  EXPECT_THAT(stalled->replyUntilClosed(), testing::Optional(testing::StartsWith("HTTP/1.1 408 ")));
  sending->send("session_key=1&game_id=2");
  EXPECT_THAT(sending->replyUntilClosed(), testing::Optional(testing::StartsWith("HTTP/1.1 200 ")));
}

/// Holds every password hash of the server at its start until released.
class HeldHashes {
 public:
  explicit HeldHashes(TestServer& server) {
    server.options().slowWork.onHash = [this] {
      std::unique_lock lock(mutex_);
      ++held_;
      changed_.notify_all();
      changed_.wait(lock, [this] { return released_; });
    };
    server.restart();
  }
  ~HeldHashes() { release(); }

  void awaitHeld(int hashes) {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, std::chrono::seconds(kGuardSeconds), [&] { return held_ == hashes; });
  }
  void release() {
    const std::scoped_lock lock(mutex_);
    released_ = true;
    changed_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  int held_ = 0;
  bool released_ = false;
};

/// A login by password of the account "hisha", whole.
std::string loginBy(const HttpListener& listener) {
  const std::string login = "name=hisha&pass=secret&session_key=1&game_id=2";
  return "POST /vlm/logins/login/ HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(portOf(listener)) +
         "\r\nContent-Type: " + kForm + "\r\nContent-Length: " + std::to_string(login.size()) + "\r\n\r\n" + login;
}

// When every open connection has a request under way, there is no room for another, and it is told so.
TEST(HttpListener, RefusesAConnectionForWhichThereIsNoRoom) {
  constexpr int kCap = 2;
  TestServer server;
  server.options().slowWork.hashesAtOnce = kCap;
  server.registered("hisha", "secret");
  HeldHashes held(server);
  HandClock clock;
  const HttpListener listener(server.server(), 0, cappedAt(clock, kCap));
  const auto logins = idleConnections(listener, kCap);
  for (const auto& connection : logins) {
    connection->send(loginBy(listener));
  }
  held.awaitHeld(kCap);
  const RawClient refused(listener);
  EXPECT_THAT(refused.replyUntilClosed(), testing::Optional(testing::StartsWith("HTTP/1.1 503")));
  held.release();
  for (const auto& connection : logins) {
    EXPECT_THAT(connection->replyUntilClosed(), testing::Optional(testing::HasSubstr("lc=2")));
  }
}

// A request that has arrived holds what it is, not what the longest might: connections under way count at their
// size, so that many logins waiting for their hashes leave room beside them for as many as the memory takes.
TEST(HttpListener, CountsARequestThatHasArrivedAtItsSizeAgainstTheMemoryForConnections) {
  constexpr int kLogins = 4;
  TestServer server;
  server.options().slowWork.hashesAtOnce = kLogins;
  server.registered("hisha", "secret");
  HeldHashes held(server);
  HandClock clock;
  HttpListener::Options options = timedBy(clock);
  // Room for two connections whose requests are still arriving, and none more.
  options.memory = 2 * Connection::kMostHeld;
  const HttpListener listener(server.server(), 0, options);
  std::vector<std::unique_ptr<RawClient>> logins;
  for (int i = 0; i < kLogins; ++i) {
    logins.push_back(std::make_unique<RawClient>(listener));
    logins.back()->send(loginBy(listener));
    // Each is taken in only once the one before is under way.
    held.awaitHeld(i + 1);
  }
  EXPECT_EQ(pageStatus(listener, server), 200);
  held.release();
  for (const auto& connection : logins) {
    EXPECT_THAT(connection->replyUntilClosed(), testing::Optional(testing::HasSubstr("lc=2")));
  }
}

// The client sends all of its request before it reads, as a simple one does. Were the connection closed while input
// is still unread, the system would reset it: the client's sending would fail, and many a client then reads nothing.
TEST(HttpListener, SendsARefusalBeforeItCloses) {
  TestServer server;
  // More than the system holds in its buffers on the way.
  const std::string body = "session_key=1&pad=" + std::string(8 * 1024 * 1024, 'x');
  const std::string rest =
      "Content-Type: " + std::string(kForm) + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
  struct Case {
    std::string name;
    bool late;
    testing::Matcher<std::string> reply;
  };
  const Case cases[] = {
      {"too long", false, testing::EndsWith("\r\n\r\nerror=2")},
      {"too late", true, testing::StartsWith("HTTP/1.1 408")},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    HandClock clock;
    const HttpListener listener(server.server(), 0, timedBy(clock));
    const RawClient client(listener);
    EXPECT_TRUE(client.send(headFor(listener)));
    if (test.late) {
      clock.awaitFirstLook();
      clock.advance(2s);
    }
    EXPECT_TRUE(client.send(rest));
    EXPECT_THAT(client.replyUntilClosed(), testing::Optional(test.reply));
  }
}

// A connection that arrives as the stop begins is not taken in: its request could no longer be answered, and the stop
// would wait for it forever.
TEST(HttpListener, StopsWhileClientsKeepConnecting) {
  constexpr int kStops = 20;
  constexpr int kCallers = 8;
  // Far more than the listener needs to finish the requests of the callers: one look at each request, and one at each
  // sweep of deadlines until they are done.
  constexpr int kLooksDuringStop = 100;
  TestServer server;
  for (int stop = 0; stop < kStops; ++stop) {
    HandClock clock;
    auto listener = std::make_unique<HttpListener>(server.server(), 0, timedBy(clock));
    Callers callers(portOf(*listener), kCallers);
    callers.awaitAnswers(kCallers);
    clock.runOutAfter(kLooksDuringStop);
    listener.reset();
    ASSERT_FALSE(clock.ranOut()) << "stop " << stop;
  }
}

TEST(HttpListener, SaysSoWhenItsPortIsTaken) {
  TestServer server;
  const HttpListener first(server.server(), 0);
  EXPECT_THAT([&] { HttpListener(server.server(), portOf(first)); },
              testing::ThrowsMessage<std::system_error>(testing::HasSubstr("in use")));
}

}  // namespace
}  // namespace solvane::server

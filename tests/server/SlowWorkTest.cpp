/*
 * Exercises the pool that runs slow work, first alone and then behind a server, by holding one or
 * more pieces of work under way and watching what other calls get back meanwhile. `BusyPool` and
 * `HeldLogin` return from their constructors only once a piece of work is running, so that a test
 * body begins from a known state. The tests then fill the waiting places, send further requests or
 * stop the work, and let the held work go at a point they choose. Where a pool or server refuses,
 * the tests also check that the work under way still finishes or that nothing was kept.
 */
#include <httplib.h>

#include <atomic>
#include <barrier>
#include <condition_variable>
#include <future>
#include <latch>
#include <limits>
#include <mutex>
#include <set>
#include <thread>

#include "core/Database.h"
#include "core/WorkPool.h"
#include "http/HttpListener.h"
#include "server/Creator.h"
#include "solver/Problems.h"
#include "support/HeldWork.h"

namespace solvane::server {
namespace {

using namespace std::chrono_literals;
using testing::IsEmpty;
using testing::SizeIs;
using ThreadIds = std::set<std::thread::id>;

/// Only so that a failing test ends.
constexpr auto kGuard = 10s;

/// The ids of both sets.
ThreadIds common(const ThreadIds& some, const ThreadIds& others) {
  ThreadIds both;
  // Needs both inputs in the same order, which `std::set` gives.
  std::ranges::set_intersection(some, others, std::inserter(both, both.end()));
  return both;
}

/// Records the thread of each piece of work, under a lock.
class Threads {
 public:
  // A thread that comes back adds nothing, so the size of the set counts distinct threads and not
  // pieces of work.
  void addThis() {
    const std::scoped_lock lock(mutex_);
    ids_.insert(std::this_thread::get_id());
  }
  // Hands out a copy made under the lock, so the caller can walk it while other threads still add
  // theirs.
  ThreadIds ids() {
    const std::scoped_lock lock(mutex_);
    return ids_;
  }

 private:
  std::mutex mutex_;
  ThreadIds ids_;
};

TEST(WorkPool, RunsEachPieceOfWorkOnOneOfItsOwnThreads) {
  constexpr int kThreads = 2;
  WorkPool pool(kThreads);
  Threads callers;
  Threads workers;
  // Work that goes on only in pairs, as it would on callers' threads in fours.
  std::barrier pairs(kThreads);
  std::vector<std::future<std::optional<int>>> results;
  // Four callers share two pool threads. Each piece waits at the barrier for a second one, so a
  // pool that ran one piece at a time would never get past the first.
  for (int i = 0; i < 2 * kThreads; ++i) {
    results.push_back(std::async(std::launch::async, [&, i] {
      callers.addThis();
      return pool.run([&] {
        workers.addThis();
        pairs.arrive_and_wait();
        return i;
      });
    }));
  }
  for (int i = 0; i < 2 * kThreads; ++i) EXPECT_EQ(results[i].get(), i);
  // Exactly two: a thread that waits at the barrier cannot also take the piece it waits for, so
  // both threads must have been used, and no third one was.
  EXPECT_THAT(workers.ids(), SizeIs(kThreads));
  EXPECT_THAT(common(workers.ids(), callers.ids()), IsEmpty());
  // What the work throws comes out of `run` on the caller's side.
  EXPECT_THROW(pool.run([]() -> int { throw std::runtime_error("failed"); }), std::runtime_error);
}

/// The first of what the calls of `offer` return, while the others may go on waiting.
template <class Result>
class FirstReturned {
 public:
  Result offer(Result result) {
    // `exchange` gives back the old value, so a single caller sees false and sets the promise. A
    // second `set_value` would throw.
    if (!told_.exchange(true)) first_.set_value(result);
    return result;
  }
  // Can be called once for each object, since a promise hands out its future only once.
  Result get() { return first_.get_future().get(); }

 private:
  std::promise<Result> first_;
  std::atomic<bool> told_ = false;
};

/// A pool of one thread whose work is held under way until `finish`.
struct BusyPool {
  explicit BusyPool(int waiting) : pool(1, waiting) {
    // `run` returns only when its work is done, so it needs a thread of its own here, or the
    // constructor would never end.
    busy = std::async(std::launch::async, [this] {
      return pool.run([this] {
        started.count_down();
        finished.wait();
        return 1;
      });
    });
    // From here on the pool's sole thread is taken, and further work can only wait or be refused.
    started.wait();
  }
  // The destructor of `busy` waits for its task to end, and the task waits for `finished`, so the
  // latch has to open before the members are destroyed.
  ~BusyPool() { finish(); }
  void finish() {
    // A latch must not be counted below zero. `done` lets a test call `finish` itself and the
    // destructor call it again.
    if (!done) finished.count_down();
    done = true;
  }

  // Members are destroyed from the last to the first, so `busy` goes first and the task has ended
  // before the latches and the pool that it uses are gone. Keep `busy` last.
  WorkPool pool;
  std::latch started{1};
  std::latch finished{1};
  bool done = false;
  std::future<std::optional<int>> busy;
};

TEST(WorkPool, GivesOutAPlaceForEachThreadAndEachWaitingPlaceAndRunsTheWorkOfEachInTurn) {
  BusyPool busy(1);
  // One thread and one waiting place make two places. The held work has the first and this takes
  // the second, so the next `reserve` finds none.
  std::optional<WorkPool::Place> place = busy.pool.reserve();
  ASSERT_TRUE(place);
  EXPECT_FALSE(busy.pool.reserve()) << "beyond the thread and the one waiting place";
  auto waiting = std::async(std::launch::async, [&] { return busy.pool.run(*place, [] { return 2; }); });
  busy.finish();
  EXPECT_EQ(busy.busy.get(), 1);
  EXPECT_EQ(waiting.get(), 2);
  EXPECT_EQ(busy.pool.run(*place, [] { return 3; }), 3) << "a place serves for more work";
  // `place` is still held here, so the room comes from the work that `busy` ran: one of the two
  // places is free again.
  EXPECT_TRUE(busy.pool.reserve()) << "room again once the work under way is done";
}

TEST(WorkPool, AStopRefusesTheWorkThatWaitsAndAllLaterWorkWhileTheWorkUnderWayFinishes) {
  BusyPool busy(2);
  const std::optional<WorkPool::Place> place = busy.pool.reserve();
  ASSERT_TRUE(place);
  std::vector<std::future<std::optional<int>>> waiting;
  // Both pieces go in on the one reserved place.
  for (int value : {2, 3}) {
    waiting.push_back(
        std::async(std::launch::async, [&, value] { return busy.pool.run(*place, [value] { return value; }); }));
  }
  // It does not matter whether the two callers are already waiting or arrive after the stop: the
  // thread is held, so neither piece can have run, and both get `nullopt`.
  busy.pool.stop();
  for (auto& refused : waiting) {
    ASSERT_EQ(refused.wait_for(kGuard), std::future_status::ready) << "refused while the work under way goes on";
    EXPECT_EQ(refused.get(), std::nullopt);
  }
  EXPECT_FALSE(busy.pool.reserve());
  EXPECT_EQ(busy.pool.run([] { return 4; }), std::nullopt);
  busy.finish();
  EXPECT_EQ(busy.busy.get(), 1);
}

FormVars entry(std::string_view name, std::string_view password) {
  return {{"name", percentEncode(name)}, {"pass", percentEncode(password)}};
}

TEST(SlowWork, LoginsGoOnWhileTheServerRunsAllTheSearchesItMay) {
  TestServer server;
  // The member pointer chooses which kind of work is held: searches here, password hashes in the
  // tests further down.
  HeldWork held(server, &SlowWork::Options::onSearch);
  server.registered("飛車", "secret");
  const Player guest = server.guest();
  // The last creator makes the search that is one too many, so `kSearchesAtOnce` has to stay below
  // four. Otherwise `back()` would already be checking.
  const std::vector<Creator> creators{Creator(server), Creator(server), Creator(server), Creator(server)};
  for (const Creator& creator : creators) creator.save(1, kSound);
  Threads requests;
  std::vector<std::future<FormVars>> checks;
  for (int i = 0; i < rules::kSearchesAtOnce; ++i) {
    checks.push_back(std::async(std::launch::async, [&, i] {
      requests.addThis();
      return creators[i].check("tume", 1, kSound);
    }));
  }
  // Without this wait the next check could take a place that a slower request has not reached yet,
  // and would not be refused.
  held.waitFor(rules::kSearchesAtOnce);
  EXPECT_THAT(creators.back().check("tume", 1, kSound), IsError(2)) << "no search beyond the server's share";

  EXPECT_THAT(server.post("logins/login/", entry("飛車", "secret")), Holds({{"lc", 2}}));
  EXPECT_THAT(server.post("logins/regist/", entry("角行", "secret")), Holds({{"lc", 2}}));
  EXPECT_THAT(guest.post("logins/update/", entry("金将", "secret")), Holds({{"lc", 2}}));

  EXPECT_THAT(held.threads(), SizeIs(rules::kSearchesAtOnce));
  // The requests have not returned yet, so their threads still live and their ids cannot have
  // passed to others.
  EXPECT_THAT(common(held.threads(), requests.ids()), IsEmpty()) << "searches run on threads of their own";
  // Has to come before the `get` calls, which wait for the searches.
  held.release();
  for (auto& check : checks) EXPECT_THAT(check.get(), Holds({{"tumeFlg", 1}}));
}

TEST(SlowWork, LoginsBeyondTheHashesAtOnceWaitForTheirTurn) {
  constexpr int kLogins = 8;
  TestServer server;
  server.options().slowWork.hashesAtOnce = 2;
  // Two hashes at once and eight waiting places make room for ten, so none of the eight logins is
  // refused and each one has to get its turn.
  server.options().slowWork.hashesWaiting = kLogins;
  server.restart();
  server.registered("飛車", "secret");

  std::latch together(kLogins);
  std::vector<std::future<FormVars>> logins;
  for (int i = 0; i < kLogins; ++i) {
    logins.push_back(std::async(std::launch::async, [&] {
      together.arrive_and_wait();
      return server.post("logins/login/", entry("飛車", "secret"));
    }));
  }
  for (auto& login : logins) EXPECT_THAT(login.get(), Holds({{"lc", 2}}));

  // With no hash thread and no room to wait for one.
  server.options().slowWork.hashesAtOnce = 0;
  server.options().slowWork.hashesWaiting = 0;
  server.restart();
  EXPECT_THAT(server.post("logins/login/", entry("飛車", "secret")), IsError(2));
  EXPECT_THAT(server.post("logins/regist/", entry("角行", "secret")), IsError(2));
  server.options().slowWork = {};
  server.restart();
  // With the default options back, the reply shows that the refused registration left no account
  // behind.
  EXPECT_THAT(server.post("logins/login/", entry("角行", "secret")), Holds({{"lc", 4}})) << "the name is still new";
}

/// A chase across an open board, which no search decides in any time that a player would wait.
constexpr std::string_view kEndless = "k55 R* R* B* B* S* S* N* N* L* L* P*";
/// A check of it, and a reply: legal, and far from mate.
constexpr std::string_view kEndlessLine = "06570_55440_";
// Small enough for a search of `kEndless` to run out of it undecided.
constexpr std::uint64_t kFewNodes = 1000;

TEST(SlowWork, AStopCutsShortEverySearchAndTheirRequestsChangeNothing) {
  TestServer server;
  // Takes away the node limit, so that the stop is what ends the searches.
  server.options().searchNodes = std::numeric_limits<std::uint64_t>::max();
  HeldWork held(server, &SlowWork::Options::onSearch);
  const Creator checker(server);
  const Creator runner(server);
  const Creator sender(server);
  for (const Creator* creator : {&checker, &runner, &sender}) creator->save(1, kEndless);
  sender.regist(1, kEndless, kEndlessLine);
  sender.write(1, "大駒の追い");
  // One balance stands for all three players, who start with the same coins. The comparison at the
  // end also relies on `regist` and `write` costing the sender nothing.
  const int coins = checker.coins();
  const Xyxyn rook = legalChecks(boardOfCsv(problem(kEndless))).front();

  std::vector<std::future<FormVars>> searches;
  // Three requests that search for different reasons: a check, a check of one row, and a sending.
  // `waitFor` below counts on there being at least `kSearchesAtOnce` of them.
  searches.push_back(std::async(std::launch::async, [&] { return checker.check("tume", 1, kEndless); }));
  searches.push_back(std::async(std::launch::async, [&] { return runner.checkRow(kEndless, rook, true); }));
  searches.push_back(std::async(std::launch::async, [&] { return sender.send(1); }));
  held.waitFor(rules::kSearchesAtOnce);
  // The searches are let go before the stop, so that it meets them at work and not in the hold.
  // `kEndless` keeps them from finishing by themselves in between.
  held.release();
  server.server().stopSlowWork();
  for (auto& search : searches) {
    ASSERT_EQ(search.wait_for(kGuard), std::future_status::ready);
    EXPECT_THAT(search.get(), IsError(2));
  }
  EXPECT_THAT(checker.check("tume", 1, kEndless), IsError(2)) << "a later search too";
  for (const Creator* creator : {&checker, &runner, &sender}) EXPECT_EQ(creator->coins(), coins);

  // Nothing was kept: a server that has not been stopped searches anew, and says when its budget runs out.
  server.options().searchNodes = kFewNodes;
  // Puts the defaults back, `onSearch` among them. The players and their saved problems outlast
  // the restart, since they are used again without a new save.
  server.options().slowWork = {};
  server.restart();
  EXPECT_THAT(checker.check("tume", 1, kEndless), Holds({{"tumeFlg", 0}}));
  EXPECT_THAT(runner.checkRow(kEndless, rook, true), Holds({{"count", 1}}));
  EXPECT_THAT(sender.newest(), Holds({{"okflg", 0}}));
}

/// Posts the form as the app does, on a connection of its own.
FormVars postTo(const HttpListener& listener, const std::string& path, const FormVars& fields) {
  const std::string address = listener.baseAddress();
  // Takes the port from behind the last colon, so an address that ends in ":49152" gives 49152.
  // The listener is opened on port 0, so the number is known only once it runs.
  httplib::Client client("127.0.0.1", std::stoi(address.substr(address.rfind(':') + 1)));
  client.set_read_timeout(kGuard);
  const auto reply = client.Post("/vlm/" + path + "?1", fields.encode(), "application/x-www-form-urlencoded");
  // A failed connection, a timeout and a body that does not parse all become an empty form, which
  // then fails the caller's expectation.
  return reply ? FormVars::parse(reply->body).value_or(FormVars()) : FormVars();
}

TEST(SlowWork, ListsAreAnsweredWhileLoginsWaitForAHashAndOneTooManyIsRefusedAtOnce) {
  // More than the HTTP workers, so that they would all be taken if waiting held one.
  constexpr int kWaiting = 40;
  TestServer server;
  server.options().slowWork.hashesAtOnce = 1;
  server.options().slowWork.hashesWaiting = kWaiting;
  server.registered("飛車", "secret");
  const Player reader = server.guest();
  HeldWork held(server, &SlowWork::Options::onHash);
  const HttpListener listener(server.server(), 0);
  FormVars login = entry("飛車", "secret");
  // `postTo` sends just the fields it is given, so the login has to bring its own `session_key`
  // and `game_id`.
  login.merge({{"session_key", 1}, {"game_id", 2}});

  FirstReturned<FormVars> first;
  std::vector<std::future<FormVars>> logins;
  // 42 logins: one hash under way, 40 that wait, and one for which there is no room.
  for (int i = 0; i < 1 + kWaiting + 1; ++i) {
    logins.push_back(
        std::async(std::launch::async, [&] { return first.offer(postTo(listener, "logins/login/", login)); }));
  }
  // While the hash is held none of the other 41 can be answered, so the first reply to arrive has
  // to be the refusal, whichever login it belongs to.
  EXPECT_THAT(first.get(), IsError(2)) << "the one beyond those who wait";
  held.waitFor(1);
  for (int page = 1; page <= 3; ++page) {
    const FormVars list =
        postTo(listener, "works/getAllWorkList/" + std::to_string(page), {{"session_key", reader.key}, {"game_id", 2}});
    EXPECT_TRUE(list.has("workcnt")) << "answered while the logins wait";
  }
  // The waiting logins are under the read timeout of `postTo` too, so the lists above have to be
  // done within `kGuard`.
  held.release();
  int loggedIn = 0;
  for (auto& reply : logins) loggedIn += reply.get().get("lc") == "2" ? 1 : 0;
  EXPECT_EQ(loggedIn, 1 + kWaiting);
}

/// A server whose password hashes run one at a time, with the first held under way, and a login that waits in it.
struct HeldLogin {
  explicit HeldLogin(int waiting, std::chrono::milliseconds busyWait = Database::kBusyWait) {
    server.options().slowWork.hashesAtOnce = 1;
    server.options().slowWork.hashesWaiting = waiting;
    server.options().busyWait = busyWait;
    server.registered("飛車", "secret");
    // Comes after `registered`, since a registration needs a hash of its own and should not be the
    // one that is held.
    held.emplace(server, &SlowWork::Options::onHash, 1);
    first = logIn();
    // Otherwise a login sent by the test could reach the hash thread before `first` and be held in
    // its place.
    held->waitFor(1);
  }

  std::future<FormVars> logIn() {
    return std::async(std::launch::async, [this] { return server.post("logins/login/", entry("飛車", "secret")); });
  }
  // Counts through a connection of its own, so it sees what the server has committed.
  int sessions() { return Database(server.dataDir() / Server::kDatabaseFile).count("SELECT count(*) FROM sessions"); }

  // `first` is destroyed before the server, and its future waits for the reply, so each test
  // releases `held` before it ends.
  TestServer server;
  std::optional<HeldWork> held;
  std::future<FormVars> first;
};

TEST(SlowWork, AStopRefusesTheLoginsThatWaitForAHashWhileTheOneUnderWayFinishes) {
  constexpr int kWaiting = 4;
  HeldLogin held(kWaiting);
  std::vector<std::future<FormVars>> waiting;
  for (int i = 0; i < kWaiting; ++i) waiting.push_back(held.logIn());
  held.server.server().stopSlowWork();
  for (auto& login : waiting) {
    ASSERT_EQ(login.wait_for(kGuard), std::future_status::ready) << "refused while the hash under way goes on";
    EXPECT_THAT(login.get(), IsError(2));
  }
  EXPECT_THAT(held.server.post("logins/regist/", entry("角行", "secret")), IsError(2)) << "and every later one";
  held.held->release();
  EXPECT_THAT(held.first.get(), Holds({{"lc", 2}}));
}

TEST(SlowWork, ARequestThatCannotTakeItsTurnBackIsRefusedAndTheServerGoesOn) {
  // No waiting place, and a `busyWait` of zero, so the server gives up at once on a database that
  // another connection holds.
  HeldLogin held(0, 0ms);
  const int sessions = held.sessions();
  {
    // Another program holds the database as the hash ends.
    Database other(held.server.dataDir() / Server::kDatabaseFile);
    other.begin();
    held.held->release();
    EXPECT_THAT(held.first.get(), IsError(2));
    // Has to come before the login below, which needs the database.
    other.rollBack();
  }
  EXPECT_EQ(held.sessions(), sessions) << "nothing kept";
  EXPECT_THAT(held.server.post("logins/login/", entry("飛車", "secret")), Holds({{"lc", 2}}));
}

TEST(SlowWork, ALoginRefusedForWantOfRoomIsRefusedBeforeItAsksForTheDatabase) {
  HeldLogin held(0, 0ms);
  Database other(held.server.dataDir() / Server::kDatabaseFile);
  other.begin();
  testing::internal::CaptureStderr();
  // A busy database would give error 2 as well, so the reply alone does not tell the two refusals
  // apart. The empty stderr does.
  EXPECT_THAT(held.server.post("logins/login/", entry("飛車", "secret")), IsError(2));
  EXPECT_THAT(held.server.post("logins/regist/", entry("角行", "secret")), IsError(2));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "no failure of the database, which another program holds";
  // The database is let go before the hash, so that the held login can still be completed.
  other.rollBack();
  held.held->release();
  EXPECT_THAT(held.first.get(), Holds({{"lc", 2}}));
}

}  // namespace
}  // namespace solvane::server

/*
 * Tests the server below its features: which requests it accepts, how it migrates its database,
 * who may touch its files and how slow work shares the one turn to write. The first tests send
 * requests through TestServer. Others change the database or the permissions in its data folder
 * and restart the server to see how it reacts, so they must put back what would stop the next
 * start. The last two build a Request by hand from a database, a mutex and a Transaction, without
 * a server.
 */
#include <unistd.h>

#include <fstream>
#include <future>
#include <thread>

#include "core/Request.h"
#include "core/Schema.h"
#include "features/Features.h"
#include "server/Expect.h"

namespace solvane::server {
namespace {

using testing::HasSubstr;

TEST(Server, EveryRouteOfTheAppButTheLoginsNeedsAKnownKey) {
  TestServer server;
  for (const Feature& feature : allFeatures()) {
    for (const Route& route : feature.routes) {
      // Routes that hold another kind of handler are left out, since error 1 is the answer of a
      // Handler to an unknown key.
      if (!std::holds_alternative<Handler>(route.handler)) continue;
      if (route.path == "logins/login/" || route.path == "logins/regist/") continue;
      EXPECT_THAT(server.post(route.path, {{"session_key", "unknown"}}), IsError(1)) << route.path;
    }
  }
}

TEST(Server, RefusesWhatIsNotARequestOfTheApp) {
  TestServer server;
  const std::string key = "session_key=" + server.guest().key;
  const auto handle = [&](auto... request) { return server.server().handle(request...); };

  // A field without "=" makes the whole body unreadable, even though the key before it is valid.
  EXPECT_EQ(handle("POST", "/vlm/users/getFirstInfo/", key + "&stray").body, "error=2");
  EXPECT_EQ(handle("POST", "/vlm/users/getFirstInfo/", key + "&x=" + std::string(300'000, 'x')).body, "error=2");
  // A page must be a whole number from 1 up that fits its type. The last one is too large for 32
  // bits.
  for (const std::string page : {"", "0", "-1", "1.5", "x", "99999999999"}) {
    EXPECT_EQ(handle("POST", "/vlm/works/getAllWorkList/" + page, key).body, "error=2") << page;
  }
  EXPECT_EQ(handle("GET", "/vlm/users/getFirstInfo/?" + key, "").status, 405);
  EXPECT_EQ(handle("POST", "/users/getFirstInfo/", key).status, 404);
  // This route takes nothing after its path, so the longer path is unknown rather than a bad page.
  EXPECT_EQ(handle("POST", "/vlm/users/getFirstInfo/more", key).status, 404);
}

TEST(Server, AFailureHalfwayIsAnErrorAndLeavesNoCharge) {
  TestServer server;
  const Player player = server.guest(4);
  const int coins = player.coins();
  // The trigger makes the update of lights fail inside the request. Coins taken earlier in the
  // same request must come back with the rollback.
  Database(server.dataDir() / Server::kDatabaseFile)
      .script("CREATE TRIGGER fail BEFORE UPDATE OF lights ON users BEGIN SELECT raise(ABORT, 'disk full'); END");

  EXPECT_THAT(player.post("abilities/exeLight/"), IsError(2));
  EXPECT_EQ(player.coins(), coins);
}

TEST(Server, MigratesOnceAndRefusesANewerDatabase) {
  TestServer server(sampleWorks(1));
  server.restart();
  EXPECT_THAT(server.guest().firstInfo(), Holds({{"wc", 2}}));

  Database db(server.dataDir() / Server::kDatabaseFile);
  const Server::Options options;
  Installation installation{db, 0, options};
  migrate(installation, {{"notes", {"CREATE TABLE notes (text TEXT)"}}});
  // One step is already done, so only the second may run. Running the first again would fail,
  // because the table exists.
  migrate(installation, {{"notes", {"CREATE TABLE notes (text TEXT)", "INSERT INTO notes VALUES ('later')"}}});
  EXPECT_EQ(db.count("SELECT count(*) FROM notes"), 1);
  // The database has had two steps and this list knows one, as when an older program meets a newer
  // database.
  EXPECT_THROW(migrate(installation, {{"notes", {"CREATE TABLE notes (text TEXT)"}}}), std::runtime_error);
}

/// The folder itself and what lies in it that a user other than its owner may read, write or enter.
std::vector<std::string> openToOthers(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  std::vector<std::string> open;
  const auto check = [&](const fs::path& path) {
    if ((fs::status(path).permissions() & (fs::perms::group_all | fs::perms::others_all)) != fs::perms::none) {
      // Named from the parent folder, so that the folder itself has a name in the list too.
      open.push_back(path.lexically_relative(folder.parent_path()).string());
    }
  };
  // The iterator below gives what lies in the folder but not the folder itself.
  check(folder);
  for (const auto& entry : fs::recursive_directory_iterator(folder)) check(entry.path());
  return open;
}

TEST(Server, KeepsItsFoldersAndFilesToTheOwner) {
  namespace fs = std::filesystem;
  TestServer server;
  const fs::path database = server.dataDir() / Server::kDatabaseFile;
  EXPECT_THAT(openToOthers(server.dataDir()), testing::IsEmpty());

  // Left by an earlier run that others could read: a connection that stays open keeps its journals in place.
  const Database earlier(database);
  std::ofstream(database.string() + "-journal");
  // Others get the right to read but not to write, because a server that finds its folder or
  // database writable by others refuses to start instead of closing it.
  for (const auto& entry : fs::directory_iterator(server.dataDir())) {
    fs::permissions(entry.path(),
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
  }
  fs::permissions(server.dataDir(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                        fs::perms::others_read | fs::perms::others_exec);
  // The five are the folder, the database, the "-journal" file made above and the two files that
  // the open connection keeps.
  ASSERT_THAT(openToOthers(server.dataDir()), testing::SizeIs(5));
  server.restart();
  EXPECT_THAT(openToOthers(server.dataDir()), testing::IsEmpty());

  // Two levels are missing here, and both have to be made for the owner alone.
  const Server deeper(server.dataDir() / "new/server", server.options());
  EXPECT_THAT(openToOthers(server.dataDir()), testing::IsEmpty());
}

/// Why the server would not start on its folder now; empty when it does.
std::string refusalToStart(TestServer& server) {
  // Catches the refusal alone. An exception of another kind goes on and fails the test.
  try {
    server.restart();
    return "";
  } catch (const std::runtime_error& failure) {
    return failure.what();
  }
}

TEST(Server, StopsOnAFolderOrFileThatOthersCouldHaveChanged) {
  namespace fs = std::filesystem;
  TestServer server;
  const fs::path database = server.dataDir() / Server::kDatabaseFile;
  // Two paths with two bits make four cases. Each adds one bit, expects a refusal that names the
  // path, and takes the bit away so that the next case starts from a folder that the server
  // accepts.
  for (const fs::path& path : {server.dataDir(), database}) {
    for (const fs::perms writable : {fs::perms::group_write, fs::perms::others_write}) {
      SCOPED_TRACE(path.string() + " " + std::to_string(static_cast<int>(writable)));
      fs::permissions(path, writable, fs::perm_options::add);
      EXPECT_THAT(refusalToStart(server), HasSubstr("other users can write to " + path.string()));
      // Unlike the right to read, which a restart removes, the right to write is left as it was
      // found.
      EXPECT_TRUE((fs::status(path).permissions() & writable) != fs::perms::none) << "left for the owner to see";
      fs::permissions(path, writable, fs::perm_options::remove);
      EXPECT_EQ(refusalToStart(server), "");
    }
  }

  // The cases above have run by now, so an ordinary user skips just the change of owner.
  if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can give a folder to another user";
  constexpr uid_t kAnotherUser = 65534;
  for (const fs::path& path : {server.dataDir(), database}) {
    SCOPED_TRACE(path);
    ASSERT_EQ(::chown(path.c_str(), kAnotherUser, kAnotherUser), 0);
    EXPECT_THAT(refusalToStart(server), HasSubstr(path.string() + " belongs to another user"));
    // The path goes back to the present user before the next start, which has to succeed.
    ASSERT_EQ(::chown(path.c_str(), ::geteuid(), ::getegid()), 0);
    EXPECT_EQ(refusalToStart(server), "");
  }
}

TEST(Server, SlowWorkLetsOthersWriteAndCannotSplitATransaction) {
  Database db(":memory:");
  db.script("CREATE TABLE notes (text TEXT)");
  std::mutex turn;
  // The transaction takes the turn and holds it, so another one on the same mutex has to wait
  // until it is given up.
  Transaction transaction(db, turn);
  SlowWork slowWork({.searches = {1, 1}});
  Request request{db, transaction};
  request.slowWork = &slowWork;

  request.search([&](std::stop_token) {
    // The search must have given up the turn, or this second transaction would wait for ever and
    // the join with it. Its commit falls between the two halves of the outer request.
    std::thread([&] {
      Transaction other(db, turn);
      db.run("INSERT INTO notes VALUES ('meanwhile')");
      other.commit();
    }).join();
    return true;
  });
  // Finds the one row that the other thread wrote. It is also the first write of this request,
  // which matters for the next line.
  EXPECT_EQ(db.run("DELETE FROM notes"), 1);
  // A search gives up the turn, which would cut the transaction in two after the delete, so it is
  // refused before it starts.
  EXPECT_THROW(request.search([](std::stop_token) { return true; }), std::logic_error);
}

// A handler may catch what its slow work threw and go on; what it then reads and writes must be in its transaction.
TEST(Server, SlowWorkGivesTheTurnBackWhenItFails) {
  Database db(":memory:");
  std::mutex turn;
  Transaction transaction(db, turn);
  SlowWork slowWork({});
  // The request keeps a pointer to this place, so the place is declared first and outlives it.
  const std::optional<SlowWork::HashPlace> place = slowWork.hashPlace();
  Request request{db, transaction};
  request.slowWork = &slowWork;
  request.hashPlace = &*place;
  // Asks from another thread, because try_lock on a mutex that the calling thread already holds is
  // undefined.
  const auto heldElsewhere = [&] { return std::async(std::launch::async, [&] { return !turn.try_lock(); }).get(); };

  EXPECT_THROW(request.hash([]() -> int { throw std::runtime_error("failed"); }), std::runtime_error);
  EXPECT_TRUE(heldElsewhere()) << "the turn is back";
  // After the failure the request must be able to write again, and the commit must find a
  // transaction that is open.
  db.run("CREATE TABLE kept (value INTEGER)");
  EXPECT_NO_THROW(transaction.commit()) << "in a transaction";
}

}  // namespace
}  // namespace solvane::server

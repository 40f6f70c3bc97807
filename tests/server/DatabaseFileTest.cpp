// The server's database taken away from under it while it serves.

#include <filesystem>

#include "server/Expect.h"
#include "support/TestServer.h"

namespace solvane::server {
namespace {

namespace fs = std::filesystem;

TEST(DatabaseFile, RemovedOrReplacedItTakesNoMoreAndTheServerAsksToStop) {
  for (const bool replaced : {false, true}) {
    TestServer server;
    int stops = 0;
    server.options().whenUnusable = [&] { ++stops; };
    server.restart();
    const Player player = server.guest(4);
    const fs::path database = server.dataDir() / Server::kDatabaseFile;
    if (replaced) {
      const fs::path copy = server.dataDir() / "copy.db";
      fs::copy_file(database, copy);
      fs::rename(copy, database);
    } else {
      fs::remove(database);
    }

    // A light bought, a guest admitted: either would be lost with the file that nobody can open again.
    EXPECT_THAT(player.post("abilities/exeLight/"), IsError(2)) << replaced;
    EXPECT_THAT(server.post("logins/loginJudge/", {{"session_key", 1}}), IsError(2));
    EXPECT_THAT(player.firstInfo(), IsError(2)) << "nor is anything told of it";
    EXPECT_EQ(stops, 1);
    EXPECT_THAT(server.server().unusable(),
                testing::Optional("the database " + database.string() +
                                  (replaced ? " was replaced by another file" : " was removed") +
                                  " while the server ran, so it can keep nothing more"));
  }
}

}  // namespace
}  // namespace solvane::server

/*
 * Checks that a write which runs out of room is reported and does no harm, for the file store and
 * for the server. A file size limit plays the full disk while one action runs, and the tests then
 * look at what is left.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QTemporaryDir>
#include <csignal>

#include "stage/FileStore.h"
#include "support/TestServer.h"

namespace solvane {
namespace {

/// While it lives, no file of this process takes more than a few bytes.
class FullDisk {
 public:
  FullDisk() {
    // By default this signal would end the process; ignored, it lets the write fail with an error.
    std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &usual_);
    // The hard limit stays, so the destructor may raise the soft one again.
    const rlimit full{8, usual_.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &full);
  }
  ~FullDisk() { ::setrlimit(RLIMIT_FSIZE, &usual_); }

 private:
  rlimit usual_{};
};

auto onFullDisk(const auto& action) {
  const FullDisk disk;
  return action();
}

TEST(FullDisk, TheStoreSaysSoAndKeepsTheOldRecord) {
  const QTemporaryDir folder;
  FileStore store(folder.path().toStdString());
  store.write("key", {{"session_key", "old"}});
  EXPECT_FALSE(onFullDisk([&] { return store.write("key", {{"session_key", "new"}}); }));
  EXPECT_EQ(store.read("key").get("session_key"), "old");
}

TEST(FullDisk, TheServerAnswersWithAnErrorAndRecovers) {
  server::TestServer local;
  const server::Player player = local.guest(4);
  const int coins = player.coins();
  const auto buyLights = [&] { return player.post("abilities/exeLight/"); };

  EXPECT_EQ(onFullDisk(buyLights), (FormVars{{"error", 2}}));
  EXPECT_EQ(player.coins(), coins);
  EXPECT_EQ(buyLights().get("res"), "1");
}

}  // namespace
}  // namespace solvane

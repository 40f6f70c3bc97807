#include "qt/Host.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "qt/Offscreen.h"

namespace solvane {
namespace {

namespace fs = std::filesystem;

TEST(Host, ClosesTheFolderOfTheStoresThatAnEarlierRunLeftOpen) {
  const Offscreen toolkit;
  const QTemporaryDir data;
  const fs::path stores = data.path().toStdString() + "/stores";
  fs::create_directories(stores);
  fs::permissions(stores, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);

  const Host host({.server = "https://app.test/vlm/", .dataDir = data.path().toStdString()});
  const fs::perms others = fs::perms::group_all | fs::perms::others_all;
  EXPECT_EQ(fs::status(stores).permissions() & others, fs::perms::none);
  ASSERT_FALSE(fs::is_empty(stores));
  EXPECT_EQ(fs::directory_iterator(stores)->status().permissions() & others, fs::perms::none);
}

/// Why the app would not start on the folder now; empty when it does.
std::string refusalToStart(const Options& options) {
  try {
    const Host host(options);
    return "";
  } catch (const std::runtime_error& failure) {
    return failure.what();
  }
}

TEST(Host, SaysWhatStandsWhereAFolderShouldBe) {
  const Offscreen toolkit;
  const QTemporaryDir data;
  const Options options{.server = "https://app.test/vlm/", .dataDir = data.path().toStdString()};
  ASSERT_EQ(refusalToStart(options), "");
  const fs::path stores = options.dataDir + "/stores";
  const fs::path store = fs::directory_iterator(stores)->path();

  for (const fs::path& path : {store, stores}) {
    fs::remove_all(path);
    std::ofstream(path) << "x";
    EXPECT_EQ(refusalToStart(options), path.string() + ": it is a file, not a folder");
    fs::remove(path);
  }
  EXPECT_EQ(refusalToStart(options), "");
}

TEST(Host, StopsOnAStoreThatOthersCouldHaveChanged) {
  const Offscreen toolkit;
  const QTemporaryDir data;
  const Options options{.server = "https://app.test/vlm/", .dataDir = data.path().toStdString()};
  const fs::path stores = options.dataDir + "/stores";
  ASSERT_EQ(refusalToStart(options), "");
  const fs::path store = fs::directory_iterator(stores)->path();
  ASSERT_TRUE(FileStore(store).write("orvoworks_solvane", {{"session_key", "planted"}}));
  const fs::path record = fs::directory_iterator(store)->path();

  for (const fs::path& path : {stores, store, record}) {
    for (const fs::perms writable : {fs::perms::group_write, fs::perms::others_write}) {
      SCOPED_TRACE(path.string() + " " + std::to_string(static_cast<int>(writable)));
      fs::permissions(path, writable, fs::perm_options::add);
      EXPECT_THAT(refusalToStart(options), testing::HasSubstr("other users can write to " + path.string()));
      EXPECT_NE(fs::status(path).permissions() & writable, fs::perms::none) << "left for the owner to see";
      fs::permissions(path, writable, fs::perm_options::remove);
      EXPECT_EQ(refusalToStart(options), "");
    }
  }

  if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can give a file to another user";
  constexpr uid_t kAnotherUser = 65534;
  for (const fs::path& path : {stores, store, record}) {
    SCOPED_TRACE(path);
    ASSERT_EQ(::chown(path.c_str(), kAnotherUser, kAnotherUser), 0);
    EXPECT_THAT(refusalToStart(options), testing::HasSubstr(path.string() + " belongs to another user"));
    ASSERT_EQ(::chown(path.c_str(), ::geteuid(), ::getegid()), 0);
  }
}

}  // namespace
}  // namespace solvane

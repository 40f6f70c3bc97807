#include "qt/Host.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>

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

}  // namespace
}  // namespace solvane

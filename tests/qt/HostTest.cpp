#include "qt/Host.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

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

/// Sets an environment variable, or takes it away, while it lives.
class Variable {
 public:
  Variable(const char* name, const char* value) : name_(name) {
    if (const char* before = std::getenv(name)) before_ = before;
    value ? ::setenv(name, value, 1) : ::unsetenv(name);
  }
  ~Variable() { before_ ? ::setenv(name_, before_->c_str(), 1) : ::unsetenv(name_); }
  Variable(const Variable&) = delete;
  Variable& operator=(const Variable&) = delete;

 private:
  const char* name_;
  std::optional<std::string> before_;
};

TEST(Host, WithoutHomeItAsksForAFolderRatherThanUseTheRootOfTheFilesystem) {
  const Offscreen toolkit;
  const QTemporaryDir data;
  const Variable home("HOME", nullptr);
  const Options options{.server = "https://app.test/vlm/"};
  {
    const Variable dataHome("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(refusalToStart(options), "HOME is not set; name a folder with --data-dir");
  }
  const Variable dataHome("XDG_DATA_HOME", data.path().toUtf8().constData());
  const Variable configHome("XDG_CONFIG_HOME", nullptr);
  EXPECT_EQ(refusalToStart(options), "HOME is not set; name a folder with --data-dir") << "for the settings";
  const Variable configHomeSet("XDG_CONFIG_HOME", data.path().toUtf8().constData());
  EXPECT_EQ(refusalToStart(options), "");
  EXPECT_TRUE(fs::is_directory(data.path().toStdString() + "/solvane/stores"));
}

TEST(Host, TakesItsFolderAsTheBytesThatItWasGiven) {
  const Offscreen toolkit;
  const QTemporaryDir temporary;
  const fs::path data = temporary.path().toStdString() + "/app\xff\xfe";
  fs::create_directories(data);
  std::ofstream(data / "settings.conf") << "server = https://app.test/vlm/\n";
  {
    Host host({.dataDir = data.string()});
    EXPECT_EQ(host.settings().DOMAIN, "https://app.test/vlm/");
  }
  EXPECT_TRUE(fs::is_directory(data / "stores"));
  EXPECT_EQ(std::distance(fs::directory_iterator(temporary.path().toStdString()), {}), 1) << "no other folder";
  fs::remove_all(data);  // which the toolkit cannot name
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

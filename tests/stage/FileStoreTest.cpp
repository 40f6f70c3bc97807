#include "stage/FileStore.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace solvane {
namespace {

namespace fs = std::filesystem;

struct FileStoreTest : testing::Test {
  ~FileStoreTest() override { fs::remove_all(folder); }

  const fs::path folder = fs::temp_directory_path() / ("solvane-store-" + std::to_string(getpid()));
  FileStore store{folder};
};

TEST_F(FileStoreTest, RecordsOutlastTheStoreAndBelongToTheOwnerAlone) {
  const FormVars record{{"text", "行\r\n&=%"}};
  ASSERT_TRUE(store.write("../a", record));
  EXPECT_EQ(FileStore(folder).read("../a"), record);

  const fs::perms others = fs::perms::group_all | fs::perms::others_all;
  EXPECT_EQ(fs::status(folder).permissions() & others, fs::perms::none);
  EXPECT_EQ(fs::directory_iterator(folder)->status().permissions() & others, fs::perms::none);
}

TEST_F(FileStoreTest, ClosesAFolderAndRecordsThatOthersCouldReadAsItStarts) {
  store.write("key", {{"session_key", "abcdef"}});
  const fs::path record = fs::directory_iterator(folder)->path();
  fs::permissions(record, fs::perms::group_read | fs::perms::others_read, fs::perm_options::add);
  fs::permissions(folder,
                  fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec,
                  fs::perm_options::add);

  const FileStore again(folder);
  const fs::perms others = fs::perms::group_all | fs::perms::others_all;
  EXPECT_EQ(fs::status(folder).permissions() & others, fs::perms::none);
  EXPECT_EQ(fs::status(record).permissions() & others, fs::perms::none);
  EXPECT_EQ(again.read("key").get("session_key"), "abcdef");
}

TEST_F(FileStoreTest, ADamagedRecordReadsAsEmptyAndHarmsNoOther) {
  store.write("key", {{"session_key", "abcdef"}});
  const fs::path file = fs::directory_iterator(folder)->path();
  store.write("design", {{"code", 2}});

  std::fstream(file).seekp(14).put('X');
  EXPECT_TRUE(store.read("key").empty());
  fs::resize_file(file, 15);
  EXPECT_TRUE(store.read("key").empty());
  EXPECT_EQ(store.read("design").get("code"), "2");
}

}  // namespace
}  // namespace solvane

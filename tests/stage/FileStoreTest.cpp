/*
 * Runs a store of form records against real files in a temporary folder and checks what lasts, who
 * may read it and what happens to damaged files. A test writes through the fixture's store,
 * changes files or modes behind its back, then often opens a second store on the same folder,
 * which stands for a restart. Messages go to a string stream, so they can be compared word for
 * word.
 */
#include "stage/FileStore.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

namespace solvane {
namespace {

namespace fs = std::filesystem;

std::string contentsOf(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), {}};
}

struct FileStoreTest : testing::Test {
  // The name is the same for every test of one process, so each test has to leave nothing behind
  // for the next.
  ~FileStoreTest() override { fs::remove_all(folder); }

  // The process id keeps test programs that run side by side apart. The store is built from the
  // folder and the log, so both must be declared before it.
  const fs::path folder = fs::temp_directory_path() / ("solvane-store-" + std::to_string(getpid()));
  std::ostringstream log;
  FileStore store{folder, log};
};

TEST_F(FileStoreTest, RecordsOutlastTheStoreAndBelongToTheOwnerAlone) {
  // The text holds a character of several bytes, a line break and the signs that form encoding
  // itself uses, so a lapse in escaping would show.
  const FormVars record{{"text", "行\r\n&=%"}};
  ASSERT_TRUE(store.write("../a", record));
  EXPECT_EQ(FileStore(folder).read("../a"), record);

  const fs::perms others = fs::perms::group_all | fs::perms::others_all;
  EXPECT_EQ(fs::status(folder).permissions() & others, fs::perms::none);
  // The first entry exists only if the key "../a" became a file inside the folder and did not
  // climb out of it.
  EXPECT_EQ(fs::directory_iterator(folder)->status().permissions() & others, fs::perms::none);
}

TEST_F(FileStoreTest, ClosesAFolderAndRecordsThatOthersCouldReadAsItStarts) {
  store.write("key", {{"session_key", "abcdef"}});
  const fs::path record = fs::directory_iterator(folder)->path();
  fs::permissions(record, fs::perms::group_read | fs::perms::others_read, fs::perm_options::add);
  fs::permissions(folder,
                  fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec,
                  fs::perm_options::add);

  // Opening the store is the step under test: the modes were loosened after the first store had
  // set them.
  const FileStore again(folder);
  const fs::perms others = fs::perms::group_all | fs::perms::others_all;
  EXPECT_EQ(fs::status(folder).permissions() & others, fs::perms::none);
  EXPECT_EQ(fs::status(record).permissions() & others, fs::perms::none);
  EXPECT_EQ(again.read("key").get("session_key"), "abcdef");
}

TEST_F(FileStoreTest, ChangesTheModeOfRecordsAloneAndSaysWhyARecordCannotBeKept) {
  // A folder under the record's name makes the write fail whoever runs the test, which a mere lack
  // of permission would not do for root.
  const fs::path notRecord = folder / "key.record";
  fs::create_directory(notRecord);
  fs::permissions(notRecord, fs::perms::group_read | fs::perms::group_exec, fs::perm_options::add);
  const fs::perms before = fs::status(notRecord).permissions();

  FileStore again(folder, log);
  EXPECT_EQ(fs::status(notRecord).permissions(), before);
  EXPECT_FALSE(again.write("key", {{"session_key", "abcdef"}}));
  EXPECT_EQ(log.str(), "solvane: cannot keep " + notRecord.string() + ": Is a directory\n");
  // A failed write must not leave its unfinished file behind.
  EXPECT_FALSE(fs::exists(folder / "key.record.new"));
}

TEST_F(FileStoreTest, ADamagedRecordIsKeptBesideTheNewOneAndNamed) {
  const fs::path record = folder / "key.record";
  // One byte changed, one byte lost, one line too many. The fstream opens for reading and writing
  // and so keeps the rest of the file.
  const std::function<void()> damages[] = {
      [&] { std::fstream(record).seekp(14).put('X'); },
      [&] { fs::resize_file(record, fs::file_size(record) - 1); },
      [&] { std::ofstream(record, std::ios::app) << "more\n"; },
  };
  std::vector<std::string> kept;
  for (const auto& damage : damages) {
    ASSERT_TRUE(store.write("key", {{"session_key", "key" + std::to_string(kept.size())}}));
    damage();
    // From here the size of the list is the number of the round: round 1 expects the plain name,
    // round 2 the ending "-2".
    kept.push_back(contentsOf(record));
    log.str("");

    FileStore again(folder, log);
    const std::string aside =
        kept.size() == 1 ? "key.record.damaged" : "key.record.damaged-" + std::to_string(kept.size());
    EXPECT_EQ(log.str(),
              "solvane: " + record.string() + " is damaged; it is kept as " + aside + ", and the record starts anew\n");
    EXPECT_TRUE(again.read("key").empty());
    ASSERT_TRUE(again.write("key", {{"session_key", "new"}}));
  }
  // Each round damaged a different text, so this shows that later rounds did not overwrite the
  // first copy.
  EXPECT_EQ(contentsOf(folder / "key.record.damaged"), kept[0]);
  EXPECT_EQ(contentsOf(folder / "key.record.damaged-3"), kept[2]);
  EXPECT_EQ(FileStore(folder, log).read("key").get("session_key"), "new") << "and the sound one is read";
}

TEST_F(FileStoreTest, ADamagedRecordReadsAsEmptyAndHarmsNoOther) {
  store.write("key", {{"session_key", "abcdef"}});
  // Taken while there is just one record, as the order of a directory listing is not defined.
  const fs::path file = fs::directory_iterator(folder)->path();
  store.write("design", {{"code", 2}});

  std::fstream(file).seekp(14).put('X');
  // The store that wrote the record reads it here, so an answer from memory would fail the test.
  EXPECT_TRUE(store.read("key").empty());
  fs::resize_file(file, 15);
  EXPECT_TRUE(store.read("key").empty());
  EXPECT_EQ(store.read("design").get("code"), "2");
}

}  // namespace
}  // namespace solvane

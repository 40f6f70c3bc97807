/*
 * Kills a process at random moments while it rewrites one record, then checks that the parent
 * reads a whole version. The child reports each finished write through a pipe, and the next child
 * goes on from the last number reported.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <csignal>

#include "harness/Trials.h"
#include "stage/FileStore.h"
#include "stage/SeededRandom.h"

namespace solvane {
namespace {

constexpr int kLongestLifeMicroseconds = 3000;

// The long text follows from the number, 27 giving 20,000 times 'b', so a mixed or cut record
// matches no version.
FormVars version(int number) {
  return {{"number", number}, {"text", std::string(20'000, static_cast<char>('a' + number % 26))}};
}

/// Writes one version after another, and tells the pipe of each that is done.
[[noreturn]] void writeUntilKilled(FileStore& store, int number, int pipe) {
  while (store.write("record", version(++number)) && ::write(pipe, &number, sizeof number) > 0) continue;
  ::_exit(1);
}

TEST(StoreKills, LeaveTheLastAcknowledgedRecordOrTheNextWhole) {
  const QTemporaryDir folder;
  FileStore store(folder.path().toStdString());
  SeededRandom random(1);
  int acknowledged = 0;

  for (int kill = trialSetting("SOLVANE_KILLS", 12); kill > 0; --kill) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) writeUntilKilled(store, acknowledged, ends[1]);
    ::close(ends[1]);
    // Waits for a first finished write, so there is always a record to lose.
    ASSERT_GT(::read(ends[0], &acknowledged, sizeof acknowledged), 0);

    const qint64 life = qint64{1000} * random.below(kLongestLifeMicroseconds);
    QElapsedTimer age;
    for (age.start(); age.nsecsElapsed() < life;) continue;
    ::kill(writer, SIGKILL);
    ::waitpid(writer, nullptr, 0);
    while (::read(ends[0], &acknowledged, sizeof acknowledged) > 0) continue;
    ::close(ends[0]);

    const FormVars record = store.read("record");
    // The kill may fall between a finished write and its report, hence the one version more.
    ASSERT_TRUE(record == version(acknowledged) || record == version(acknowledged + 1)) << record.get("number");
  }
}

}  // namespace
}  // namespace solvane

#include "qt/LocalServer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QUrl>
#include <csignal>
#include <filesystem>

#include "qt/Offscreen.h"
#include "qt/QtHttp.h"

namespace solvane {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

TEST(RestartPace, SlowsForEveryStartInItsWindowAndIsQuickAgainOnceTheyAreOld) {
  RestartPace pace;
  const RestartPace::Clock::time_point start;
  std::vector<std::int64_t> pauses;
  for (int end = 0; end < 10; ++end) pauses.push_back(pace.next(start + end * 1s).count());
  EXPECT_EQ(pauses, (std::vector<std::int64_t>{250, 500, 1000, 2000, 4000, 8000, 16000, 30000, 30000, 30000}));

  EXPECT_EQ(pace.next(start + 10min + 5s).count(), 8000) << "the five ends of the last ten minutes count";
  EXPECT_EQ(pace.next(start + 30min).count(), 250);
}

/// Runs the event loop until `done` holds, for at most ten seconds.
template <class Done>
bool waitFor(Done done) {
  const QDeadlineTimer patience(10'000);
  while (!done() && !patience.hasExpired()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
  return done();
}

struct LocalServerTest : testing::Test {
  /// The toolkit cannot remove a name that is not UTF-8.
  ~LocalServerTest() override { std::filesystem::remove_all(folder.path().toStdString()); }

  bool answers(const std::string& base) {
    std::optional<std::string> reply = "not completed";
    http.send({base + "webs/index"}, [&](std::optional<std::string> body) { reply = std::move(body); });
    http.settle();
    return reply.has_value();
  }

  Offscreen toolkit;
  QtHttp http;
  QTemporaryDir folder;
};

TEST_F(LocalServerTest, WhileItsPortIsTakenItSaysWhyInTheServersWordsAndComesBackThereOnceItIsFree) {
  LocalServer server(folder.path().toStdString(), RestartPace({.first = 1ms, .longest = 20ms}));
  const std::string base = server.baseAddress();
  const quint16 port = QUrl(QString::fromStdString(base)).port();
  EXPECT_EQ(server.trouble(), "");

  // Taken before the app hears of the end, as it hears of it only in the event loop.
  ASSERT_EQ(::kill(static_cast<pid_t>(server.processId()), SIGKILL), 0);
  QTcpServer taker;
  const QDeadlineTimer patience(10'000);
  while (!taker.listen(QHostAddress::LocalHost, port)) ASSERT_FALSE(patience.hasExpired());
  ASSERT_TRUE(waitFor([&] { return !server.trouble().empty(); }));
  EXPECT_THAT(server.trouble(), HasSubstr("port " + std::to_string(port)));
  EXPECT_THAT(server.trouble(), HasSubstr("Address already in use"));
  EXPECT_THAT(server.trouble(), testing::Not(HasSubstr("solvane-server")));

  taker.close();
  ASSERT_TRUE(waitFor([&] { return server.trouble().empty(); })) << "tried again after the start that failed";
  EXPECT_TRUE(answers(base));
}

TEST_F(LocalServerTest, ItsFolderIsTheBytesThatItWasGiven) {
  const std::filesystem::path data = folder.path().toStdString() + "/app\xff\xfe";
  LocalServer server(data / "server");
  ASSERT_TRUE(answers(server.baseAddress()));
  EXPECT_TRUE(std::filesystem::exists(data / "server/solvane.db"));
}

}  // namespace
}  // namespace solvane

/*
 * Plays whole festivals through the app against a test server that keeps the records, so that
 * times, coins and rankings come from the server and not from scripted replies. The base fixture
 * opens a festival, solves works on the server's clock and leaves the run. The derived fixtures
 * override `afterInput`, which stands between the app's outgoing requests and the server, to lose,
 * refuse or hold chosen ones, and otherwise leave the exchange to `JourneyTest::afterInput`.
 */
#include <gmock/gmock.h>

#include "harness/JourneyTest.h"
#include "harness/Solving.h"
#include "shell/Solvane.h"

namespace solvane {
namespace {

/// The works and festivals are those that the server ships with.
class FestivalJourney : public JourneyTest {
 protected:
  FestivalJourney() : JourneyTest(server::TestServer::kStarterWorks) {}

  void openFestival(int id) {
    press("top_menu_3");
    press("BtnEventFestivalMc");
    shot("journey-list");
    press("festival_page_mc.unit" + std::to_string(id));
  }

  /// From the work that is on the board up to this one, at ten seconds each.
  void solveUpTo(int last) {
    // A run that has just started has no next button, so the first round plays the work on the
    // board and later rounds press on first. A failed ASSERT_EQ returns from this helper only, and
    // the test that called it goes on.
    for (int number = numberOnBoard(); number <= last; ++number) {
      if (isOnStage("btn_festival_work_next_mc")) press("btn_festival_work_next_mc");
      ASSERT_EQ(numberOnBoard(), number);
      server.advanceClock(10);
      solveByTaps(*this);
    }
  }

  /// Returns what the player was asked.
  std::string leave() {
    press("root_back_btn_mc.BtnBackMc");
    const std::string question = text("confirm_work_back_mc.messageTxt");
    shot("journey-leave");
    press("confirm_work_back_mc.BtnYesMc");
    return question;
  }

  std::string firstIn(const char* button, const std::string& view) {
    press(button);
    const std::string name = text(view + ".unit1.nameTxt");
    press(view + ".BtnCloseMc");
    return name;
  }

  int numberOnBoard() { return Number(text("work_title_bar_mc.workIdTxt")).intOr(0); }

  // `server` before `::` names the namespace, and before the dot the inherited object, which the
  // base class has built before this member is initialised.
  const server::Player player = server.registered("たろう", "secret", 4);
};

TEST_F(FestivalJourney, TenWorksAcrossARestartWinAFlagAndAPlaceInTheRankings) {
  startAs(player);
  openFestival(1);
  shot("journey-detail");
  press("BtnFestivalPlayMc");
  frames(10);
  shot("journey-start");
  solveUpTo(3);

  server.restart();
  start();
  openFestival(1);
  // Three works are solved, so progress is 4. Nobody has finished yet, so the first row of the
  // ranking is empty.
  EXPECT_EQ(frame("festival_result_mc.unit_mc"), 4);
  EXPECT_EQ(firstIn("BtnFestivalTimeRankingMc", "fes_time_ranking_page_mc"), "");
  press("BtnFestivalPlayMc");
  ASSERT_EQ(numberOnBoard(), 4);
  solveUpTo(10);
  EXPECT_EQ(frame("effect_mc"), 6);
  // Thirty seconds before the restart and seventy after it make 100, so the run's time has to
  // survive the restart.
  EXPECT_EQ(text("progress_second_mc.secondTxt"), "100");
  frames(10);
  shot("journey-finish");
  frames(60);
  shot("journey-after");

  leave();
  shot("journey-cleared");
  EXPECT_EQ(text("festival_detail_mc.besttimeTxt"), "100");
  EXPECT_EQ(firstIn("BtnFestivalTimeRankingMc", "fes_time_ranking_page_mc"), "たろう");
  EXPECT_EQ(firstIn("BtnFestivalClearRankingMc", "fes_clear_ranking_page_mc"), "たろう");
  EXPECT_EQ(firstIn("BtnFesFlgMc", "fes_flg_list_mc"), "たろう");
  EXPECT_EQ(firstIn("BtnFesAuthorMc", "fes_author_list_mc"), "Solvane");
  press("btn_festival_list_back_mc");
  EXPECT_EQ(frame("festival_page_mc.unit1.festival_complete_flg_mc"), 3);
}

TEST_F(FestivalJourney, FiveWorksAreTooSlowForAFlagUntilAPaidRetry) {
  startAs(player);
  const int coins = player.coins();
  openFestival(4);
  press("BtnFestivalPlayMc");
  // The clock of the run is already going, so a day passes before the first work is solved and the
  // total is too long for a flag.
  server.advanceClock(server::kDay);
  solveUpTo(5);
  EXPECT_EQ(frame("effect_mc"), 7);
  EXPECT_THAT(leave(), testing::HasSubstr("完走"));

  press("BtnFestivalPlayMc2");
  press("alert_try.BtnYesMc");
  solveUpTo(2);
  EXPECT_THAT(leave(), testing::HasSubstr("時計は進みます"));
  // The first button starts or resumes the first run, the second buys a retry and the third
  // resumes that retry without a new charge, which is why the balance falls by ten only once.
  press("BtnFestivalPlayMc3");
  solveUpTo(5);
  EXPECT_EQ(frame("effect_mc"), 6);
  EXPECT_EQ(player.coins(), coins - 10);
  EXPECT_EQ(root().userRecord().number("tc"), coins - 10);
}

TEST_F(FestivalJourney, ARunWhoseTimeWasLostAcrossARestartHasNoTimeButOffersTheRetry) {
  startAs(player);
  openFestival(4);
  press("BtnFestivalPlayMc");
  solveUpTo(2);
  server.restart();
  // A restart alone keeps the time, as the ten-work test shows; here the wall clock has also gone
  // back a day, and the run ends without one.
  server.stepWallClock(-server::kDay);
  start();
  openFestival(4);
  press("BtnFestivalPlayMc");
  solveUpTo(5);
  EXPECT_EQ(frame("effect_mc"), 7) << "no flag";
  EXPECT_EQ(text("progress_second_mc.secondTxt"), "") << "no time read out";

  leave();
  shot("journey-untimed");
  EXPECT_EQ(text("festival_detail_mc.timerankTxt"), "?");
  EXPECT_EQ(text("festival_detail_mc.cleartimeTxt"), "-");
  EXPECT_EQ(text("festival_detail_mc.besttimeTxt"), "-");
  press("BtnFestivalPlayMc2");
  press("alert_try.BtnYesMc");
  solveUpTo(5);
  EXPECT_EQ(frame("effect_mc"), 6);
}

/// The same over a line that can lose a report or its reply.
class FestivalOverABadLine : public FestivalJourney {
 protected:
  enum class Mishap { None, ReportLost, ReplyLost, ServerError };

  void afterInput() override {
    if (next == Mishap::None || http.out.empty()) return JourneyTest::afterInput();
    constexpr auto kProgress = "festivals/progressFestival/*";
    // The mishap waits until a request is out, and is cleared as it is taken, so one report
    // suffers and the resend goes through as usual. For a lost reply the server gets the report
    // first, and only then does the app see a failure.
    const Mishap mishap = std::exchange(next, Mishap::None);
    if (mishap == Mishap::ReplyLost) server.post("festivals/progressFestival/0.5", sent(kProgress));
    mishap == Mishap::ServerError ? reply(kProgress, {{"error", 2}}) : fail(kProgress);
  }

  Mishap next = Mishap::None;
};

TEST_F(FestivalOverABadLine, EachWorkCountsOnce) {
  startAs(player);
  openFestival(4);
  press("BtnFestivalPlayMc");
  int solved = 0;
  for (const Mishap mishap :
       {Mishap::ReportLost, Mishap::ReplyLost, Mishap::ServerError, Mishap::ReplyLost, Mishap::ReplyLost}) {
    if (solved > 0) press("btn_festival_work_next_mc");
    ASSERT_EQ(numberOnBoard(), ++solved);
    next = mishap;
    solveByTaps(*this);
    frames(341);
    press("BtnFestivalResendMc");
    // After the second work the server has had the same report twice, yet progress is 3 and not 4.
    EXPECT_EQ(player.post("festivals/getDetail/4").number("progress"), solved + 1);
  }
  EXPECT_EQ(frame("effect_mc"), 6);
  EXPECT_EQ(root().userRecord().get("ex"), player.record().get("ex"));
}

/// Loses the reply to the next start of a run, after the server has taken it, while `losing`.
class FestivalOverALossyStart : public FestivalJourney {
 protected:
  void afterInput() override {
    constexpr auto kStart = "festivals/startFestival/4";
    if (losing && std::ranges::count(pending(), kStart) > 0) {
      server.post(kStart, sent(kStart));
      fail(kStart);
    }
    JourneyTest::afterInput();
  }

  bool losing = false;
};

TEST_F(FestivalOverALossyStart, APaidRetryWhoseReplyIsLostShowsTheCoinsThatTheServerHolds) {
  startAs(player);
  openFestival(4);
  press("BtnFestivalPlayMc");
  server.advanceClock(server::kDay);
  solveUpTo(5);
  leave();
  const int coins = player.coins();

  losing = true;
  press("BtnFestivalPlayMc2");
  press("alert_try.BtnYesMc");
  losing = false;
  frames(341);
  ASSERT_EQ(player.coins(), coins - 10) << "the server took the retry";
  press("title_bar_mc.BtnCloseMc");
  press("festival_page_mc.unit4");
  // The app never saw the reply to the start, so it can learn of the running retry and the new
  // balance only from later answers.
  EXPECT_EQ(frame("btn_festival_play_facade_mc"), 5) << "the second run goes on";
  EXPECT_EQ(root().userRecord().number("tc").intOr(-1), coins - 10);
}

/// Holds the progress reports back from the server while `holding`, so that the server can take one after the app has
/// given up on it.
class FestivalOverASlowLine : public FestivalJourney {
 protected:
  void afterInput() override {
    // A held exchange is moved out before its place is erased. `erase` gives the next position,
    // and the end is read anew in each round because erasing can invalidate it.
    for (auto exchange = http.out.begin(); holding && exchange != http.out.end();) {
      const bool report = exchange->request.url.find("/progressFestival/") != std::string::npos;
      if (report) held.push_back(std::move(*exchange));
      exchange = report ? http.out.erase(exchange) : std::next(exchange);
    }
    JourneyTest::afterInput();
  }

  bool holding = false;
  std::deque<FakeHttp::Exchange> held;
};

TEST_F(FestivalOverASlowLine, AReportThatTheServerTakesAfterTheAppGaveUpOnItCostsNoCoins) {
  startAs(player);
  const int coins = player.coins();
  openFestival(4);
  press("BtnFestivalPlayMc");
  for (const std::string run : {"first", "second"}) {
    SCOPED_TRACE(run + " run");
    solveUpTo(4);
    press("btn_festival_work_next_mc");
    holding = true;
    solveByTaps(*this);
    frames(341);
    leave();
    ASSERT_EQ(held.size(), 1U);
    EXPECT_TRUE(http.aborted.contains(held.front().ticket)) << "the app has ended the report";
    ask(held.front().request);  // but the server had read it, and takes it
    held.clear();
    // Holding has to end here, or the resend below would be held too.
    holding = false;

    shot("journey-report-unknown");
    for (const char* start : {"BtnFestivalPlayMc", "BtnFestivalPlayMc2", "BtnFestivalPlayMc3"}) {
      EXPECT_FALSE(canPress(start)) << start;
    }
    press("btn_festival_report_resend_mc");
    EXPECT_EQ(frame("btn_festival_play_facade_mc"), 4) << "the run is over";
    EXPECT_EQ(frame("festival_result_mc"), 2);
    if (run == "first") {
      press("BtnFestivalPlayMc2");
      // The paid retry opens at work one, where the second pass of the loop carries on.
      press("alert_try.BtnYesMc");
    }
  }
  EXPECT_EQ(player.coins(), coins - 10) << "one retry";
}

}  // namespace
}  // namespace solvane

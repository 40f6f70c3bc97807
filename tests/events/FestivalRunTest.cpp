/*
 * Plays the server by hand to check a festival run from its start request to the progress report
 * of a work, and what the detail page makes of a report that is late, refused or lost. Each test
 * opens the detail of festival 4, which has five works, and presses a start button. `reply`
 * answers a request and also returns the fields it was sent with, so one line can check both
 * sides. A report outlives the board: after the player leaves, its outcome still has to be
 * combined with the record that the detail page fetches.
 */
#include <algorithm>

#include "events/FestivalScript.h"
#include "harness/FieldOrder.h"
#include "harness/Solving.h"
#include "shell/Solvane.h"
#include "support/SampleWorks.h"

namespace solvane {
namespace {

constexpr auto kStart = "festivals/startFestival/4";
constexpr auto kProgress = "festivals/progressFestival/*";

// Rows count from 1 and all hold the same sample work, so only the number on the board tells them
// apart. The row number ends each key, as in `scene_csv3`.
FormVars worksOfRun(int count = 5) {
  FormVars reply;
  for (int number = 1; number <= count; ++number) {
    reply.setRow(number, {{"scene_csv", server::sampleWork(1).csv},
                          {"answer_csv", server::kSampleMove},
                          {"ans_prs", 1},
                          {"title", "頭金"}});
  }
  return reply;
}

struct FestivalRun : FestivalScript {
  // A first run of five works that is over, so progress is one past the last work.
  const FormVars finished{{"timerank", 1}, {"progress", 6}, {"cleartime", 80}};

  int praisesShown() {
    return static_cast<int>(
        std::ranges::count_if(root().effect_correct_mc, [](const Clip& praise) { return praise.currentFrame() != 1; }));
  }
  /// Empty while no work is on the board.
  std::string workOnBoard() { return isOnStage("work_title_bar_mc") ? text("work_title_bar_mc.workIdTxt") : ""; }
  bool reportIsOut() {
    return std::ranges::any_of(pending(), [](const std::string& path) { return matchesPath(kProgress, path); });
  }
  void leave() {
    press("root_back_btn_mc.BtnBackMc");
    press("confirm_work_back_mc.BtnYesMc");
  }
};

TEST_F(FestivalRun, ARetryAsksFirstThenStartsAtWorkOneWithTheServersBalance) {
  startAtDetail(4, finished);
  press("BtnFestivalPlayMc2");
  shot("festival-retry");
  press("alert_try.BtnNoMc");
  EXPECT_TRUE(pending().empty());

  press("BtnFestivalPlayMc2");
  press("alert_try.BtnYesMc");
  FormVars start = worksOfRun();
  start.set("remaindCoin", 77);
  // The login gave 100 coins and a retry costs ten, so 77 cannot come from a subtraction in the
  // app; the balance has to be the one in the reply.
  EXPECT_EQ(reply(kStart, start), withSession({{"secondFlg", 1}}));
  EXPECT_EQ(workOnBoard(), "1");
  EXPECT_EQ(root().userRecord().get("tc"), "77");
  solveByTaps(*this);
  EXPECT_EQ(reply(kProgress, {}).get("secondFlg"), "1");

  leave();
  reply("festivals/getDetail/4", record(4, {{"timerank", 1}, {"progress", 2}}));
  press("BtnFestivalPlayMc3");
  EXPECT_EQ(reply(kStart, worksOfRun()).get("secondFlg"), "1");
  // The second flag stays 1 when a retry is resumed, and the run goes on at the work in the
  // record, not at work one.
  EXPECT_EQ(workOnBoard(), "2");
}

TEST_F(FestivalRun, AStartThatCannotBePlayedBringsTheDetailBack) {
  FormVars garbled = worksOfRun();
  garbled.set("scene_csv3", "5111_53");
  // Each pair holds the progress in the record and the reply to the start. Four works are too few
  // for progress 5, and 6 is past the end of a five-work festival even when ten rows come. A
  // garbled third scene spoils the start although the run would open at work one.
  const std::pair<const char*, FormVars> failures[] = {
      {"1", {{"error", 2}}}, {"1", {{"error", 9}}}, {"1", {}},           {"5", worksOfRun(4)},
      {"0", worksOfRun()},   {"6", worksOfRun(10)}, {"x", worksOfRun()}, {"1", garbled},
  };
  for (const auto& [progress, start] : failures) {
    // The inner brackets matter: without them two char pointers would be added, which does not
    // compile.
    SCOPED_TRACE(progress + (" " + start.get("error")));
    startAtDetail(4, {{"progress", progress}});
    press("BtnFestivalPlayMc");
    EXPECT_EQ(reply(kStart, start), withSession({{"secondFlg", 0}}));
    EXPECT_EQ(workOnBoard(), "");
    EXPECT_EQ(frame("login_mc.loading_mc"), 15);
    EXPECT_EQ(title(), "第4回");
    EXPECT_TRUE(canPress("BtnFestivalPlayMc"));
  }

  press("BtnFestivalPlayMc");
  reply(kStart, {{"error", 1}});
  EXPECT_TRUE(canPress("form_name"));
}

TEST_F(FestivalRun, ALateStartRunsOnlyIfThePlayerHasWaitedButAlwaysGivesTheBalance) {
  FormVars start = worksOfRun();
  start.set("remaindCoin", 90);

  startAtDetail(4, {{"progress", 3}});
  press("BtnFestivalPlayMc");
  frames(341);
  shot("festival-starting");
  // Unlike a report, a start is still awaited after this many frames, and the late reply opens
  // work 3.
  reply(kStart, start);
  EXPECT_EQ(workOnBoard(), "3");

  startAtDetail(4);
  press("BtnFestivalPlayMc");
  press("title_bar_mc.BtnCloseMc");
  reply(kStart, start);
  EXPECT_EQ(workOnBoard(), "");
  // The player has left, so no work opens, yet the 90 coins in the reply must replace the 100 from
  // the login.
  EXPECT_EQ(root().userRecord().get("tc"), "90");
  EXPECT_EQ(pending(), std::vector<std::string>{"festivals/getByPage/1"});
}

TEST_F(FestivalRun, TheLastReportAnsweredAfterLeavingDecidesWhatTheDetailOffers) {
  struct Case {
    const char* run;
    FormVars before;
    const char* press;
    bool detailFirst;
  };
  // `detailFirst` sets which answer comes first. The detail still carries the old record, with
  // progress 5, so when it comes last it must not undo the finish that the report has brought.
  const Case cases[] = {
      {"first", {{"progress", 5}}, "BtnFestivalPlayMc", true},
      {"first", {{"progress", 5}}, "BtnFestivalPlayMc", false},
      {"second", {{"timerank", 2}, {"progress", 5}}, "BtnFestivalPlayMc3", true},
      {"second", {{"timerank", 2}, {"progress", 5}}, "BtnFestivalPlayMc3", false},
  };
  FormVars finishing = record(4, {{"timerank", 1}, {"progress", 6}, {"cleartime", 80}, {"best", 80}});
  finishing.merge({{"getflg", 0}, {"totalex", 900}, {"lv", 5}, {"second", 80}});

  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.run) + (c.detailFirst ? ", detail first" : ", report first"));
    startAtDetail(4, c.before);
    press(c.press);
    reply(kStart, worksOfRun());
    solveByTaps(*this);
    leave();
    if (c.detailFirst) {
      reply("festivals/getDetail/4", record(4, c.before));
      shot("festival-report-out");
      EXPECT_EQ(frame("btn_festival_play_facade_mc"), 6)
          << "nothing starts while the last report is out, and it says so";
    }
    reply(kProgress, finishing);
    if (!c.detailFirst) reply("festivals/getDetail/4", record(4, c.before));

    shot("festival-report-late");
    EXPECT_EQ(frame("btn_festival_play_facade_mc"), 4);
    EXPECT_EQ(frame("festival_result_mc"), 2);
    EXPECT_EQ(text("festival_detail_mc.timerankTxt"), "1");
    EXPECT_EQ(root().userLevel(), 5);
    press("BtnFestivalPlayMc2");
    press("alert_try.BtnYesMc");
    EXPECT_EQ(reply(kStart, worksOfRun()).get("secondFlg"), "1");
    EXPECT_EQ(workOnBoard(), "1");
  }
}

TEST_F(FestivalRun, AnEarlierReportAnsweredAfterLeavingDecidesWhereTheRunGoesOn) {
  struct Case {
    const char* outcome;
    bool detailFirst;
    int next;
  };
  // A report that is taken moves the run from 2 to 3 in either order, even though the fetched
  // record still says 2; a refused one leaves it at 2.
  const Case cases[] = {
      {"taken", true, 3},
      {"taken", false, 3},
      {"refused", true, 2},
  };
  const FormVars atWorkTwo{{"progress", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.outcome) + (c.detailFirst ? ", detail first" : ", report first"));
    startAtDetail(4, atWorkTwo);
    press("BtnFestivalPlayMc");
    reply(kStart, worksOfRun());
    solveByTaps(*this);
    leave();
    if (c.detailFirst) reply("festivals/getDetail/4", record(4, atWorkTwo));
    // Compared as a string, since two char pointers would be compared by address.
    reply(kProgress, c.outcome == std::string("taken") ? FormVars{{"res", 1}} : FormVars{{"error", 2}});
    if (!c.detailFirst) reply("festivals/getDetail/4", record(4, atWorkTwo));

    press("BtnFestivalPlayMc");
    reply(kStart, worksOfRun());
    EXPECT_EQ(workOnBoard(), std::to_string(c.next));
  }
}

TEST_F(FestivalRun, AReportWithoutAnAnswerHoldsBackTheDetailUntilThePlayerSendsItAgain) {
  struct Case {
    const char* fault;
    FormVars resent;
    int next;
  };
  const Case cases[] = {
      {"no answer", {{"res", 1}}, 3},
      {"no answer", {{"error", 2}}, 2},
      {"connection lost", {{"res", 1}}, 3},
  };
  const FormVars atWorkTwo{{"progress", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.fault) + ", then " + (c.resent.has("error") ? "refused" : "taken"));
    startAtDetail(4, atWorkTwo);
    press("BtnFestivalPlayMc");
    reply(kStart, worksOfRun());
    solveByTaps(*this);
    // Copied before leaving, so that the resend can be shown to carry the very same fields.
    const FormVars report = sent(kProgress);
    leave();
    reply("festivals/getDetail/4", record(4, atWorkTwo));
    if (c.fault == std::string("connection lost")) fail(kProgress);
    shot("festival-report-out");
    EXPECT_TRUE(paints("送っています"));

    frames(341);
    shot("festival-report-unknown");
    EXPECT_FALSE(reportIsOut()) << "given up, and ended";
    EXPECT_FALSE(canPress("BtnFestivalPlayMc"));
    EXPECT_TRUE(paints("届いたか"));
    frames(341);
    EXPECT_FALSE(reportIsOut()) << "nor sent again by itself";
    press("btn_festival_report_resend_mc");
    EXPECT_TRUE(paints("送っています"));
    EXPECT_EQ(reply(kProgress, c.resent), report);
    // After a refusal the record is fetched again; a report that was taken moves the run on by
    // itself.
    if (c.resent.has("error")) reply("festivals/getDetail/4", record(4, atWorkTwo));

    press("BtnFestivalPlayMc");
    reply(kStart, worksOfRun());
    EXPECT_EQ(workOnBoard(), std::to_string(c.next));
  }
}

TEST_F(FestivalRun, AReportWhoseChannelAnotherReportTakesHoldsBackTheDetailToo) {
  const FormVars atWorkTwo{{"progress", 2}};
  startAtDetail(4, atWorkTwo);
  press("BtnFestivalPlayMc");
  reply(kStart, worksOfRun());
  solveByTaps(*this);
  leave();
  reply("festivals/getDetail/4", record(4, atWorkTwo));

  // From here the player goes to a single work outside the festival. Its answer report uses the
  // same channel, so the festival report drops out of `pending` with no answer, and the app cannot
  // tell whether the server took it.
  press("LogoMc");
  reply("users/getFirstInfo/", {{"cnt", 0}, {"rc", 18}});
  press("top_menu_1");
  reply("works/getWorkInfo/18", {{"workid", 18},
                                 {"csv", server::sampleWork(1).csv},
                                 {"progresscnt", 1},
                                 {"answercsv", std::string(server::kSampleMove) + "_"},
                                 {"level", 1},
                                 {"arrayflg", 1}});
  solveByTaps(*this);
  EXPECT_FALSE(reportIsOut()) << "the answer report took its channel";
  reply("answerMgrs/sendAnswerInfo/*", {{"res", 1}});

  press("LogoMc");
  reply("users/getFirstInfo/", {{"cnt", 0}, {"rc", 18}});
  press("top_menu_3");
  press("BtnEventFestivalMc");
  reply("festivals/getByPage/1", listPage(1, 7, 1));
  // A fresh record does not unlock the start; the unanswered report still holds it back.
  openDetail(4, atWorkTwo);
  EXPECT_FALSE(canPress("BtnFestivalPlayMc")) << "the server may have taken it";
  EXPECT_TRUE(paints("届いたか"));
}

TEST_F(FestivalRun, ItsEffectsComeOneAtATime) {
  startAtDetail(4);
  press("BtnFestivalPlayMc");
  reply(kStart, worksOfRun());
  solveByTaps(*this);  // before the start card has ended by itself
  // The praises and `effect_mc` are separate clips, so showing one has to clear the other. Both
  // directions are checked, first card to praise and then praise to panel.
  EXPECT_EQ(praisesShown(), 1);
  EXPECT_EQ(frame("effect_mc"), 1) << "the start card has made way for the praise";
  frames(1);
  shot("festival-quick-solve");

  reply(kProgress, {{"error", 2}});
  EXPECT_EQ(frame("effect_mc"), 8);
  EXPECT_EQ(praisesShown(), 0) << "the praise has made way for the resend panel";
  frames(1);
  shot("festival-resend-at-once");
}

TEST_F(FestivalRun, LeavingTakesAwayWhatTheRunHadPutUp) {
  // A refused report leaves the resend panel up, and a taken one the button to the next work;
  // leaving has to clear either state.
  for (const FormVars& report : {FormVars{{"error", 2}}, FormVars{{"res", 1}}}) {
    startAtDetail(4);
    press("BtnFestivalPlayMc");
    reply(kStart, worksOfRun());
    solveByTaps(*this);
    reply(kProgress, report);
    shot(report.has("error") ? "festival-resend" : "festival-between");
    leave();
    for (const char* gone : {"BtnFestivalResendMc", "btn_festival_work_next_mc", "BtnBackMc", "work_title_bar_mc"}) {
      EXPECT_FALSE(isOnStage(gone)) << gone;
    }
    EXPECT_TRUE(isOnStage("marquee_back_mc"));
    EXPECT_TRUE(canPress("btn_festival_list_back_mc"));
  }
}

}  // namespace
}  // namespace solvane

/*
 * Covers both ends of a work's life on the screen: the request and the reply that set it up, and
 * the ways of leaving it. A reply may be broken or arrive after the player has gone, and then no
 * piece may appear. Leaving must also stop what is still waiting to happen, so that nothing leaks
 * into the next work.
 */
#include "shell/login/LoginMc.h"
#include "solving/BoardTest.h"

namespace solvane {
namespace {

using OpenAndLeaveTest = BoardTest;

TEST_F(OpenAndLeaveTest, AWorkIsAskedForByNumberAndBringsANewKey) {
  login();
  press("top_menu_1");
  // 39 records of five characters leave out the last piece. The work is still accepted, and the
  // position read back has all 40.
  const std::string without40th = position().substr(0, 39 * 5);
  EXPECT_EQ(reply(kWorkInfo, workInfo({{"key", "NEXT"}, {"csv", without40th}})), withSession({{"work_id", 18}}));
  EXPECT_EQ(judge().getNowCsv(), position());
  EXPECT_EQ(store.records["orvoworks_solvane"].get("session_key"), "NEXT");
  EXPECT_FALSE(isOnStage("marquee_back_mc"));
}

TEST_F(OpenAndLeaveTest, AReplyWithoutASoundWorkStartsNothing) {
  open();
  FormVars withoutId = workInfo();
  withoutId.erase("workid");
  // The cases include a position without its first two pieces, one with an unreadable code, and
  // one that puts piece 1 on 22, where the king already stands.
  for (const FormVars& broken :
       {withoutId, FormVars{{"error", 2}}, workInfo({{"csv", ""}}), workInfo({{"csv", position().substr(10)}}),
        workInfo({{"csv", "X" + position().substr(1)}}), workInfo({{"csv", "2201" + position().substr(4)}})}) {
    goHome();
    press("top_menu_1");
    reply(kWorkInfo, broken);
    EXPECT_EQ(frame("login_mc.loading_mc"), 15);
    EXPECT_FALSE(isOnStage("kma39"));
    EXPECT_FALSE(isOnStage("work_title_bar_mc"));
    EXPECT_TRUE(canPress("root_back_btn_mc.BtnBackMc"));
  }
  shot("no-work");
}

TEST_F(OpenAndLeaveTest, AWorkThatComesAfterThePlayerHasLeftOnlyRenewsTheKey) {
  login();
  press("top_menu_1");
  goHome();
  reply(kWorkInfo, workInfo({{"key", "NEXT"}}));
  EXPECT_TRUE(canPress("top_menu_1"));
  EXPECT_FALSE(isOnStage("kma39"));
  EXPECT_EQ(root().login_mc.getUserSessionKey(), "NEXT");
}

TEST_F(OpenAndLeaveTest, TheBackButtonAsksFirst) {
  open();
  for (const std::string stay : {"BtnNoMc", "BtnCloseMc"}) {
    press("root_back_btn_mc.BtnBackMc");
    shot("leave");
    press("confirm_work_back_mc." + stay);
    EXPECT_TRUE(canPress("kma37"));
  }
  press("root_back_btn_mc.BtnBackMc");
  press("confirm_work_back_mc.BtnYesMc");
  EXPECT_TRUE(root().workBackFlg);
  EXPECT_FALSE(isOnStage("kma39"));
  EXPECT_EQ(frame("confirm_work_back_mc"), 1);
  EXPECT_TRUE(isOnStage("marquee_back_mc"));
}

TEST_F(OpenAndLeaveTest, LeavingEndsEveryDelayAndPrompt) {
  // Each moment leaves something unfinished: a reply or a verdict that is still to come, the
  // question about leaving, or, in the last one, the promotion prompt.
  const std::vector<std::function<void()>> moments{
      [&] { play("44331"); },
      [&] { play(kSolution); },
      [&] { play("05320"); },
      [&] { play("05230"); },
      [&] { play("44331_21330_05320"); },
      [&] { press("root_back_btn_mc.BtnBackMc"); },
      [&] {
        tapSquare(4, 4);
        tapSquare(3, 3);
      },
  };
  const FormVars work{{"ab1", 1}, {"manscsv1", "05230"}, {"marrcsv1", "22310"}};
  for (const auto& moment : moments) {
    open(work);
    moment();
    goHome();
    // The longest wait before a reply, a restart or a report is 25 frames, so anything that
    // survived leaving would show within 30.
    frames(30);
    for (const char* clip : {"kma23", "selection_mc", "arrow_mc1", "nari_alert_mc", "collect_mc"}) {
      EXPECT_FALSE(isOnStage(clip)) << clip;
    }
    for (const char* clip : {"un_collect_des_mc", "uncorrect_light_mc", "confirm_work_back_mc"}) {
      EXPECT_EQ(frame(clip), 1) << clip;
    }

    // The same work is opened again because a leftover delay could also strike here, as a moved
    // piece or a report nobody earned.
    open(work);
    frames(30);
    EXPECT_EQ(judge().getNowCsv(), position());
    EXPECT_FALSE(isReportOut());
  }
}

}  // namespace
}  // namespace solvane

/*
 * Follows a festival run from its start to the seal at its end, with the server's answers supplied
 * by the test. A run starts with the detail reply, the play button and the reply that brings the
 * five works. After that each solved work sends a progress report, and only an accepted report
 * moves the run on and puts up the button for the next work. The tests also check that effects,
 * praise and buttons cover neither the board nor its controls.
 */
#include <algorithm>
#include <functional>

#include <gmock/gmock.h>

#include "events/festival/BtnFestivalWorkNextMc.h"
#include "events/festival/FestivalDetailMc.h"
#include "harness/Cover.h"
#include "solving/BoardTest.h"
#include "solving/board/KomaAllMc.h"
#include "solving/board/SolvingLayout.h"
#include "solving/result/ProgressSecondMc.h"
#include "util/Text.h"

namespace solvane {
namespace {

/// The board's part in a run of festival 4, which has five works.
class FestivalBoardTest : public BoardTest {
 protected:
  static constexpr auto kProgress = "festivals/progressFestival/0.9";

  /// `meanwhile` is what the player does while the start is on its way.
  void startRunAt(
      int progress, const std::function<void()>& meanwhile = [] {}) {
    root().onFestivalWorkUnit(4, 1);
    reply("festivals/getDetail/4", {{"id", 4}, {"openflg", 1}, {"timerank", "-"}, {"progress", progress}});
    press("BtnFestivalPlayMc");
    meanwhile();
    FormVars run;
    for (int number = 1; number <= 5; ++number) {
      // All five works share one position and one solution, so only the title tells which of them
      // is on the board.
      run.setRow(number, {{"scene_csv", position()},
                          {"answer_csv", kSolution},
                          {"ans_prs", 3},
                          {"title", percentEncode("第" + std::to_string(number) + "問")}});
    }
    reply("festivals/startFestival/4", run);
  }

  int progress() { return root().festival_detail_mc.progress; }
};

TEST_F(FestivalBoardTest, ARunAdvancesOnlyOnAnAcceptedReportAndEndsWithItsTime) {
  login(4);
  // This ordinary work stores 05230 as a wrong line and has ab1 set. The run that follows must
  // inherit neither, which the same drop shows further down.
  open({{"ab1", 1}, {"manscsv1", "05230"}});
  startRunAt(4);
  EXPECT_EQ(text("work_title_bar_mc.titleTxt"), "第4問");
  EXPECT_EQ(frame("under_light_mc"), 3);
  // The start names the work while the board can already be played, so it lies over none of it.
  EXPECT_EQ(frame("effect_mc"), SolvaneConst::EFFECT_FESTIVAL_START);
  frames(8);
  shot("festival-start");
  while (frame("effect_mc") != 1) {
    EXPECT_THAT(controlsUnderEffects(stage()), testing::IsEmpty());
    frames(1);
  }
  play("05230");
  // With ab1 at 0 a wrong move stands for 25 frames, so after 24 it is still on the board. Had the
  // 1 of the work before stayed in force, the position would have been restored after 10.
  frames(24);
  EXPECT_EQ(frame("un_collect_des_mc"), 1) << "the wrong lines were the last work's";
  EXPECT_NE(judge().getNowCsv(), position()) << "and so was the light";
  frames(1);

  solveByTaps(*this);
  const FormVars report = withSession({{"progress", 4}, {"festivalId", 4}, {"ans_hand", "44331"}});
  // The reply helper hands back the form that was sent. Comparing it with the same report before
  // and after the time-out shows that a resend repeats the report unchanged, and the progress
  // stays at 4 until the server accepts it.
  EXPECT_EQ(reply(kProgress, {{"error", 2}}), report);
  press("BtnFestivalResendMc");
  frames(kTimeOutFrames);
  EXPECT_TRUE(pending().empty()) << "the app ends what it gives up on";
  EXPECT_EQ(progress(), 4);
  press("BtnFestivalResendMc");
  EXPECT_EQ(reply(kProgress, {}), report);
  frames(6);
  shot("festival-next");

  press("btn_festival_work_next_mc");
  solveByTaps(*this);
  // Progress 6 is one past the fifth work, so this reply ends the run instead of offering another
  // work.
  reply(kProgress, {{"id", 4}, {"progress", 6}, {"getflg", 1}, {"totalex", 900}, {"lv", 5}, {"second", 83}});
  EXPECT_EQ(frame("effect_mc"), 6);
  EXPECT_TRUE(std::ranges::all_of(root().effect_correct_mc, [](const Clip& praise) {
    return praise.currentFrame() == 1;
  })) << "the praise has made way for the seal of the run";
  EXPECT_EQ(text("progress_second_mc.secondTxt"), "83");
  EXPECT_NE(frame("progress_second_mc"), 1);
  // The time must stay clear of the hand row and of every piece, so the boxes of both are gathered
  // before the overlap is tested.
  std::vector<Rect> inView{kSolvingLayout.handRow(false)};
  for (const KomaAllMc& piece : root().kma) std::ranges::copy(paintedBoxes(piece), std::back_inserter(inView));
  frames(4);
  EXPECT_THAT(textBoxes(root().progress_second_mc.secondTxt, "83"), testing::SizeIs(1));
  EXPECT_FALSE(overlap(paintedBoxes(root().progress_second_mc), inView));
  EXPECT_EQ(root().userLevel(), 5);
  EXPECT_FALSE(isOnStage("btn_festival_work_next_mc"));
  frames(8);
  shot("festival-finish");

  // Showing an ordinary work has to end festival play, or the festival flag and its light would
  // stay on for a work outside the run.
  root().displayWork(18);
  EXPECT_FALSE(root().festivalPlayFlg);
  EXPECT_EQ(frame("under_light_mc"), 1);
}

TEST_F(FestivalBoardTest, TheStartGivesWayToAPanelThatIsOpenOverTheBoard) {
  login(4);
  // The settings are opened after the start is requested and before its reply, so the start effect
  // arrives with the panel already up.
  startRunAt(1, [this] { press("icon_setting_mc"); });
  ASSERT_TRUE(canPress("setting_menu_mc.btn_set_doubletouch_mc"));
  for (int frame = 0; frame < 30; ++frame) {
    EXPECT_THAT(controlsUnderEffects(stage()), testing::IsEmpty()) << "at frame " << frame;
    frames(1);
  }
}

TEST_F(FestivalBoardTest, TheNextWorkIsNotCoveredByThePraiseForTheLast) {
  login(4);
  startRunAt(1);
  solveByTaps(*this);
  reply(kProgress, {});
  ASSERT_NE(frame("effect_correct_mc4"), 1);
  press("btn_festival_work_next_mc");
  EXPECT_EQ(frame("effect_correct_mc4"), 1);
}

TEST_F(FestivalBoardTest, TheNextWorkStandsAt360AndLeavesTheBoardAndTheHandInView) {
  login(4);
  startRunAt(1);
  solveByTaps(*this);
  reply(kProgress, {});
  const Clip& next = root().btn_festival_work_next_mc;
  ASSERT_TRUE(next.isOnStage());
  EXPECT_EQ(next.x, 360);
  for (const Rect box : paintedBoxes(next)) EXPECT_LE(box.right(), kStageRect.w) << "its art fits the stage";
  EXPECT_FALSE(overlap(paintedBoxes(next), {kSolvingLayout.squares(), kSolvingLayout.handRow(false)}));
  EXPECT_TRUE(canPress("btn_festival_work_next_mc"));
  shot("festival-next-work");
  // The three presses open the settings, change the design and close the panel again. The button
  // must survive the change, as nothing would put it up a second time.
  press("icon_setting_mc");
  press("btn_design_mc");
  press("icon_setting_mc");
  EXPECT_TRUE(canPress("btn_festival_work_next_mc"));
  shot("festival-next-work-design-2");
}

// The report is still out when the player leaves. Its acceptance counts, from 2 to 3, but must not
// put the next button on a screen that has been left. In the second run error 1 leaves the
// progress at 2.
TEST_F(FestivalBoardTest, ALeftRunPutsUpNoNextWorkAndAnExpiredSessionDoesNotAdvanceIt) {
  login(4);
  startRunAt(2);
  solveByTaps(*this);
  press("root_back_btn_mc.BtnBackMc");
  press("confirm_work_back_mc.BtnYesMc");
  reply(kProgress, {});
  EXPECT_EQ(progress(), 3) << "the server has taken the report";
  EXPECT_FALSE(isOnStage("btn_festival_work_next_mc"));
  reply("festivals/getDetail/4", {});

  startRunAt(2);
  solveByTaps(*this);
  reply(kProgress, {{"error", 1}});
  EXPECT_EQ(progress(), 2);
  EXPECT_NE(frame("effect_mc"), 8);
}

}  // namespace
}  // namespace solvane

/*
 * Walks through the tutorial that appears when the store holds no records. Frame 1 of tutorial_mc
 * means it is closed and its pages are frames 2 to 18; finishing or skipping it keeps it closed on
 * later starts.
 */
#include "harness/AppTest.h"
#include "shell/Solvane.h"
#include "shell/SolvaneUtil.h"

namespace solvane {
namespace {

// The store is emptied before start(), because the stored step decides whether the tutorial shows.
// A test that calls start() again keeps whatever it has stored since.
class TutorialTest : public AppTest {
 protected:
  TutorialTest() {
    store.records.clear();
    start();
  }

  // Turns forward only, and does nothing if the page is already reached or passed.
  void turnTo(int page) {
    while (frame("tutorial_mc") < page) press("btn_tutorial_next_mc");
  }
};

TEST_F(TutorialTest, EachPressTurnsOnePageAndTheLastLeadsToTheLogin) {
  // The step stays "0" through every page and becomes "1" only with the press on page 18.
  for (int page = 2; page <= 18; ++page) {
    ASSERT_EQ(frame("tutorial_mc"), page);
    EXPECT_EQ(SolvaneUtil::getTutorialStepFromSo(store), "0");
    EXPECT_TRUE(canPress("BtnSkipMc"));
    // Adding 100 keeps the numbers equally wide, so page 2 (102) sorts before page 10 (110).
    shot("tutorial-" + std::to_string(100 + page));
    press(isOnStage("focus_mc") ? "FocusMc" : "btn_tutorial_next_mc");
  }
  EXPECT_EQ(frame("tutorial_mc"), 1);
  EXPECT_EQ(SolvaneUtil::getTutorialStepFromSo(store), "1");
  EXPECT_TRUE(canPress("guest_login_btn"));
}

TEST_F(TutorialTest, SkippingEndsItForGood) {
  turnTo(5);
  press("BtnSkipMc");
  EXPECT_EQ(frame("tutorial_mc"), 1);
  start();
  EXPECT_EQ(frame("tutorial_mc"), 1);
}

TEST_F(TutorialTest, ItShutsOffEverythingButQuitting) {
  for (const auto* covered : {"logo_mc", "icon_help_mc", "guest_login_btn", "top_menu_6"}) {
    EXPECT_FALSE(canPress(covered)) << covered;
  }
  press("game_close_mc");
  press("game_close_confirm_mc.BtnYesMc");
  EXPECT_TRUE(hasQuit);
}

TEST_F(TutorialTest, TheCopiesChangeNothingButTheStarsLightUp) {
  turnTo(15);
  press("tutorial_mc.icon_answer_mc");
  EXPECT_EQ(frame("answer_menu_mc"), 1);

  turnTo(16);
  press("tutorial_mc.star5");
  press("tutorial_mc.star3");
  // The later press wins: after five stars and then three, star 3 is lit on frame 2 and star 4 is
  // back on frame 1.
  EXPECT_EQ(frame("tutorial_mc.star3"), 2);
  EXPECT_EQ(frame("tutorial_mc.star4"), 1);

  turnTo(17);
  tap(driver().find("tutorial_mc.btn_delete_yes_mc").drawnBounds().center());
  EXPECT_EQ(frame("tutorial_mc"), 17);
  // The copied delete button must send no request either.
  EXPECT_TRUE(pending().empty());
}

}  // namespace
}  // namespace solvane

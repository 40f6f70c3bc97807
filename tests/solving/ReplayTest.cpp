/*
 * Drives the replay of a work by pressing its buttons as a player would, and checks the frames,
 * texts and places of its clips. Each test starts from the open list; a row leads to the detail
 * page and from there to the replay, and leaving goes the same way back. Requests about comments
 * are answered by hand, so a test decides when a reply arrives and what it says.
 */
#include "harness/BoardLabels.h"
#include "harness/BrowsingTest.h"
#include "harness/Cover.h"
#include "solving/replay/ReplayPieces.h"

namespace solvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto kSendComment = "answerMgrs/sendCommentOnly/";

struct Replay : BrowsingTest {
  void SetUp() override {
    BrowsingTest::SetUp();
    openList();
  }
  void open(int row, const FormVars& changes = {}) {
    openDetail(row, changes);
    press("WorkPlayMc");
  }
  // Frame 2 is the open replay, which has to be closed before the detail page. On frame 1 it never
  // opened, and there is nothing to go back from.
  void leave() {
    if (frame("play_answer_mc") == 2) press("BtnPlayBackPageMc");
    closeDetail();
  }
  void use(const std::string& control) { press("play_answer_mc." + control); }
  Clip& part(const std::string& name) { return driver().find("play_answer_mc." + name); }
  /// Of the first, back, next and last button.
  std::vector<int> looks() {
    // Frame 2 marks a button that has nowhere to go, frame 1 one that can step: 2, 2, 1, 1 at the
    // start of a line and 1, 1, 2, 2 at its end.
    std::vector<int> frames;
    for (const char* name : {"play_first", "play_back", "play_next", "play_last"}) {
      frames.push_back(part(name).currentFrame());
    }
    return frames;
  }
  // Blank, not 0, when no piece of that kind is held.
  std::string held(int kind) { return text("play_answer_mc.kcTxt" + std::to_string(kind)); }
};

TEST_F(Replay, StepsThroughCapturesAndDrops) {
  open(1);
  shot("replay");
  EXPECT_THAT(looks(), ElementsAre(2, 2, 1, 1));
  EXPECT_EQ(driver().find("marquee_back_mc").y, 1696.8) << "a thousand below its place, as is the news line";
  EXPECT_EQ(driver().find("marquee_mc").y, 1700.15);
  EXPECT_TRUE(driver().find("marquee_mc").visible);
  // A step back from the start does nothing, so the step forward still shows the first move.
  use("play_back");
  use("play_next");
  shot("replay-step");
  EXPECT_EQ(part("ks37").currentFrame(), 17);
  EXPECT_EQ(part("ks1").currentFrame(), 1);
  EXPECT_EQ(held(1), "1");
  // The marker stands on the square moved to, 3-3: two squares of 52.24 to the left of file 1 and
  // two of 52.7624 below rank 1.
  EXPECT_NEAR(part("selection_mc").x, 425 - 2 * 52.24 + 25, 1e-6);
  EXPECT_NEAR(part("selection_mc").y, 88.5 + 2 * 52.7624 + 33, 1e-6);

  use("play_last");
  use("play_next");
  EXPECT_THAT(looks(), ElementsAre(1, 1, 2, 2));
  // The piece that moved first is captured later in the line. The last move drops the gold, kind
  // 5, so a step back returns it to the hand.
  EXPECT_FALSE(part("ks37").isOnStage());
  EXPECT_EQ(held(5), "");
  use("play_back");
  EXPECT_EQ(held(5), "1");
  use("play_first");
  EXPECT_EQ(held(1), "");
  EXPECT_FALSE(part("selection_mc").isOnStage());

  use("BtnPlayBackPageMc");
  EXPECT_EQ(driver().find("marquee_back_mc").y, 696.8);
  EXPECT_EQ(driver().find("marquee_mc").y, 700.15);
  EXPECT_TRUE(canPress("btn_play_mc"));
}

TEST_F(Replay, TheRanksAreNamedInsideTheEdgeSquaresThatNoPieceStandsOn) {
  for (const int design : {1, 2}) {
    SCOPED_TRACE(design);
    root().configDesignCode = design;
    open(1);
    const Rect squares = driver().find("play_answer_mc").toStage().map(kReplayLayout.squares());
    EXPECT_EQ(edgeRankLabelFaults(part("shogiban_mc"), squares), "");
    const std::vector<Rect> labels = rankLabels(part("shogiban_mc"));
    EXPECT_EQ(labels.size(), 8) << "the lance on 1-1 leaves its rank unnamed";
    for (const KomaAllForPlayMc& piece : root().play_answer_mc.ks) {
      EXPECT_FALSE(overlap(paintedBoxes(piece), labels)) << piece.name() << " stands beside a name";
    }
    shot("replay-ranks-" + std::to_string(design));
    leave();
  }
}

TEST_F(Replay, TheSettingsChangeTheDesignOfTheBoardAndAllItsPiecesAtOnce) {
  open(1);
  press("icon_setting_mc");
  press("btn_design_mc");
  press("icon_setting_mc");
  EXPECT_EQ(part("shogiban_mc").currentFrame(), 2);
  EXPECT_EQ(part("ks39").currentFrame(), 68);
  use("play_next");
  EXPECT_EQ(part("shogiban_mc").currentFrame(), 2);
  // Design 2 draws a piece 40 frames further on, so 17 becomes 57. The step checks that a piece
  // which has just moved keeps the design.
  EXPECT_EQ(part("ks37").currentFrame(), 57);
  shot("replay-design-2");
}

TEST_F(Replay, AHeaderMenuCoversItsStepButtons) {
  open(1);
  press("icon_answer_mc");
  shot("replay-under-menu");
  EXPECT_FALSE(canPress("play_answer_mc.play_next"));
}

TEST_F(Replay, OpensOnlyWithAPositionAndSurvivesAnyLine) {
  open(1, {{"csv", "5501_"}});
  EXPECT_EQ(frame("play_answer_mc"), 1);
  leave();

  // 39 records of five characters are one piece short of a full set of 40, and the replay opens
  // all the same. Without a move, no button can step.
  open(2, {{"csv", position().substr(0, 39 * 5)}, {"playcsv", "_"}});
  EXPECT_THAT(looks(), ElementsAre(2, 2, 2, 2));
  leave();

  root().configDesignCode = 2;
  // The first two entries are not moves, so the first step marks no square, yet 44331 after them
  // is still played.
  open(3, {{"playcsv", "x_99990_44331"}});
  use("play_next");
  EXPECT_FALSE(part("selection_mc").isOnStage());
  use("play_last");
  EXPECT_EQ(part("ks37").currentFrame(), 57);
  EXPECT_EQ(part("shogiban_mc").currentFrame(), 2);
}

TEST_F(Replay, ACommentCanBeSentAgainAfterAnErrorAndRefreshesTheComments) {
  openDetail(2);
  press("btn_commentview_mc");
  reply("comments/getCommentPage/", {{"maxpage", 1}});
  press("comment_page_list_mc.BtnCloseMc");
  press("WorkPlayMc");
  use("BtnPlayCommentMc");
  type("play_answer_mc.commentTxt", "角成が&100%");
  shot("replay-comment");
  use("BtnWriteMc");
  reply(kSendComment, {{"error", 2}});
  EXPECT_EQ(frame("effect_mc"), 10);

  // The text is still in its field after the refusal, so it is sent again without typing. Encoding
  // keeps its & and % from being read as part of the form.
  use("BtnWriteMc");
  EXPECT_EQ(reply(kSendComment, {}), withSession({{"work_id", 2}, {"comment", percentEncode("角成が&100%")}}));
  EXPECT_EQ(frame("effect_mc"), 15);
  use("BtnPlayBackPageMc");
  press("btn_commentview_mc");
  EXPECT_THAT(pending(), ElementsAre("comments/getCommentPage/"));
}

TEST_F(Replay, AnUnsentCommentDoesNotFollowToAnotherWork) {
  open(1);
  use("BtnPlayCommentMc");
  type("play_answer_mc.commentTxt", "書きかけ");
  use("BtnCommentBackMc");
  EXPECT_THAT(pending(), IsEmpty());
  leave();
  open(2);
  EXPECT_EQ(text("play_answer_mc.commentTxt"), "");
}

}  // namespace
}  // namespace solvane

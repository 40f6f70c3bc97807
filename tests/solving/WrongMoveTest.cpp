/*
 * Plays moves that do not solve the work and checks how the app answers: with an explanation and
 * arrows for a known line, a short notice for an unknown one, or a panel to take the move back
 * when a light is on. The tests hand the wrong lines to the work as form fields and then play them
 * on the board. They also check that panels leave the pieces, the hand and the rank names in view,
 * and that the board returns to the right position afterwards.
 */
#include <gmock/gmock.h>

#include "harness/Cover.h"
#include "solving/BoardTest.h"
#include "solving/board/KomaAllMc.h"
#include "solving/board/SolvingLayout.h"
#include "solving/light/UnCorrectLightMc.h"
#include "solving/prompts/KomaArrowMc.h"
#include "solving/prompts/MoveUnCollectMc.h"
#include "solving/prompts/UnCollectDesMc.h"
#include "util/Text.h"

namespace solvane {
namespace {

using testing::ElementsAre;

class WrongMoveTest : public BoardTest {
 protected:
  static constexpr auto kWhy = "▲2三金は△3一玉と逃げられて詰みません。";

  // The moves of a line are joined by underscores and its arrows by @. A move is the square left,
  // the square reached and a promotion digit; 05230 drops a piece of kind 5 from the hand on 2-3.
  static FormVars wrongLine(const std::string& moves, const std::string& arrows, const std::string& why = kWhy) {
    return {{"manscsv5", moves}, {"marrcsv5", arrows}, {"mdescsv5", percentEncode(why)}};
  }

  /// Whether the clip covers a piece, the hand, the name of a rank or, unless told otherwise, an arrow.
  bool hidesSomething(const Clip& clip, bool arrowsCount = true) {
    // Gathers all that has to stay visible and compares it with what the clip paints, so
    // transparent parts of the clip do not count.
    std::vector<Rect> inView = rankLabels(root().shogiban_mc.shogiban_design_mc);
    inView.push_back(kSolvingLayout.handRow(false));
    for (const KomaAllMc& piece : root().kma) {
      if (piece.isOnStage()) std::ranges::copy(paintedBoxes(piece), std::back_inserter(inView));
    }
    for (const KomaArrowMc& arrow : root().arrow_mc) {
      if (arrowsCount && arrow.isOnStage()) std::ranges::copy(paintedBoxes(arrow), std::back_inserter(inView));
    }
    return overlap(paintedBoxes(clip), inView);
  }

  int arrowsOnStage() {
    return static_cast<int>(
        std::ranges::count_if(root().arrow_mc, [](const Clip& arrow) { return arrow.isOnStage(); }));
  }
};

TEST_F(WrongMoveTest, AKnownLineIsExplainedUntilTheSolverTriesAgain) {
  open(wrongLine("05230", "22310@0@51211@55530"));
  play("05230");
  frames(60);
  EXPECT_EQ(frame("un_collect_des_mc"), 2);
  EXPECT_EQ(text("un_collect_des_mc.descriptionTxt"), kWhy);
  // Four entries give two arrows: the 0 stands for none, and one of the other three is not drawn
  // either.
  EXPECT_EQ(arrowsOnStage(), 2);
  EXPECT_FALSE(hidesSomething(root().un_collect_des_mc));
  shot("explanation");

  // The board takes no taps while the explanation is up.
  tapSquare(4, 4);
  EXPECT_FALSE(judge().komaSelectionFlg);
  press("un_collect_des_mc.BtnRetryMc");
  EXPECT_EQ(judge().getNowCsv(), position());
  EXPECT_EQ(arrowsOnStage(), 0);
  solveByTaps(*this);
  // The abandoned 05230 leaves no trace in the report.
  EXPECT_EQ(sent(kReport).get("ans_hand"), "44331");
}

TEST_F(WrongMoveTest, TheNextMoveEndsTheAlertForAMoveWithoutCheck) {
  open(wrongLine("05230", "22310"));
  // The gold dropped on 9-9 gives no check, so the move is refused and the alert starts. The next
  // tap has to end it at once, or it would lie over the explanation.
  play("05990");
  EXPECT_NE(frame("alert_check_mc"), 1);
  tapSquare(2, 3);  // with the gold, which is still held
  EXPECT_EQ(frame("un_collect_des_mc"), 2);
  EXPECT_EQ(frame("alert_check_mc"), 1);
  frames(1);
  shot("explanation-after-no-check");
}

TEST_F(WrongMoveTest, TheVerdictStandsClearOfTheMove) {
  // The gold stays in the hand, beneath the notice when it stands low.
  const FormVars lance{{"csv", positionWith({{39, "1111"}, {19, "0201"}, {31, "0001"}})}};
  // To rank 5 or above it, the notice stands 300 lower than for a move to the ranks below.
  for (const auto& [move, rank, noticeY] : {std::tuple{"02150", 5, 660.0}, {"02160", 6, 360.0}}) {
    SCOPED_TRACE(move);
    FormVars work = lance;
    // The underscore keeps the stored line from matching the move, which makes the mistake an
    // unknown one.
    work.merge(wrongLine(move + std::string("_"), "0"));
    open(work);
    play(move);
    EXPECT_EQ(frame("un_collect_des_mc"), 1) << "a line with a trailing _ is never the one played";
    const MoveUnCollectMc& notice = root().move_un_collect_mc;
    EXPECT_EQ(notice.y, noticeY);
    EXPECT_EQ(notice.currentFrame(), MoveUnCollectMc::kStartFrame);
    EXPECT_EQ(frame("toast_mc.notice_mc"), 1) << "it is said on the board, not in the toast band";
    frames(6);
    EXPECT_THAT(textBoxes(notice.body(), "不正解"), testing::SizeIs(1));
    EXPECT_FALSE(overlap(paintedBoxes(notice), {kSolvingLayout.square(1, rank)})) << "the dropped lance stays in view";
    shot("unexplained-" + std::to_string(rank));
    // While it is said, nothing beneath it can be pressed, and it is gone when the work starts again.
    while (notice.currentFrame() != 1) {
      EXPECT_THAT(controlsUnderEffects(stage()), testing::IsEmpty());
      frames(1);
    }
    // After the notice the board goes back by itself to the position of the work; no button is
    // needed.
    EXPECT_EQ(judge().getNowCsv(), work.get("csv"));
    EXPECT_THAT(controlsUnderEffects(stage()), testing::IsEmpty());
  }

  FormVars work = lance;
  // The text is repeated four times to make the panel as tall as it has to get, and the last arrow
  // runs from 1-9 to 1-3.
  work.merge(wrongLine("02190", "12214@11222@19133", std::string(kWhy) + kWhy + kWhy + kWhy));
  open(work);
  play("02190");
  EXPECT_EQ(frame("un_collect_des_mc"), 3);
  EXPECT_TRUE(canPress("un_collect_des_mc.BtnRetryMc"));
  EXPECT_FALSE(hidesSomething(root().un_collect_des_mc, false)) << "an arrow along the whole file leaves no room";
  shot("explanation-low");
}

TEST_F(WrongMoveTest, ArrowCodesArePlacedTurnedAndStretched) {
  struct Case {
    const char* code;
    int frame;
    double file, rank, rotation, length;
  };
  open();
  KomaArrowMc& arrow = root().arrow_mc[1];
  // An arrow measures 59.85 for each square between its ends: 55530 covers two, so 119.7. A start
  // of 05 has no square and begins half a file and one rank away from the target; for 5-5 that is
  // 4.5 and 6, and the root of 0.25 + 1, times 59.85, gives 66.9. Codes that end in 4 are not
  // turned and have a fixed length.
  for (const Case& c : {Case{"55530", 1, 5, 5, 0, 119.7},
                        {"53551", 26, 5, 3, 180, 119.7},
                        {"55352", 27, 5, 5, 90, 119.7},
                        {"55753", 29, 5, 5, -90, 119.7},
                        {"55339", 1, 5, 5, 45, 169.3},
                        {"05550", 1, 4.5, 6, -26.6, 66.9},
                        {"55550", 1, 5, 5, 0, 0},
                        {"55214", 28, 5, 5, 0, 66.5}}) {
    SCOPED_TRACE(c.code);
    arrow.setPosition(c.code);
    EXPECT_EQ(arrow.currentFrame(), c.frame);
    // Files count from the right and ranks from the top, and y is the middle of a rank: 5-5 lies
    // at 242.16 and 393.43.
    EXPECT_NEAR(arrow.x, 451.12 - (c.file - 1) * 52.24, 0.01);
    EXPECT_NEAR(arrow.y, 156 + (c.rank - 0.5) * 52.7624, 0.01);
    EXPECT_NEAR(arrow.rotation, c.rotation, 0.1);
    EXPECT_NEAR(arrow.box().h, c.length, 0.1);
  }
  EXPECT_EQ(arrow.koma_mc.currentFrame(), 21);
  arrow.setPosition("55024");
  EXPECT_EQ(arrow.koma_mc.currentFrame(), 21);

  arrow.format();
  // Too short, too long, a letter, and a rank of 0 at either end: none of them may leave an arrow
  // on the stage.
  for (const char* malformed : {"", "0", "5553", "555300", "5x530", "50530", "55500"}) {
    arrow.setPosition(malformed);
    EXPECT_FALSE(arrow.isOnStage()) << malformed;
  }
}

TEST_F(WrongMoveTest, TheInterposedReplyIsDrawnAsTheDefendersInEitherDesign) {
  // ▲2三金 is answered by a lance dropped on 3二: the mark shows a defender's lance there.
  open(wrongLine("05230", "22310@32224"));
  play("05230");
  frames(30);
  const Clip& reply = root().arrow_mc[2].koma_mc;
  EXPECT_EQ(reply.currentFrame(), 22);
  EXPECT_EQ(reply.currentFrame(), root().kma[19].currentFrame()) << "as the defender's lance on 1一 is drawn";

  press("icon_setting_mc");
  press("btn_design_mc");
  press("icon_setting_mc");
  frames(1);
  // The mark changes along with the pieces, 40 frames further on, while the explanation is open.
  EXPECT_EQ(reply.currentFrame(), 62);
  EXPECT_EQ(reply.currentFrame(), root().kma[19].currentFrame());
  shot("explanation-design-2");

  press("un_collect_des_mc.BtnRetryMc");
  // The retry removed the mark. Playing the line again has to draw it in the new design, not the
  // first one.
  play("05230");
  frames(30);
  EXPECT_EQ(reply.currentFrame(), 62);
}

TEST_F(WrongMoveTest, WithTheLightALaterMistakeCanBeTakenBack) {
  FormVars work = wrongLine("44331_21330_05320", "22320", "▲3二金は△同玉と取られて詰みません。");
  work.set("ab1", 2);
  open(work);
  play("44331");
  // Time for the defender's answer 21330, so the position kept next is the one after two moves.
  frames(10);
  const std::string before = judge().getNowCsv();

  // The first move is the stored line and gets panel 3 with an arrow; the second is wrong but
  // unknown and gets panel 2 without one. Taking either back undoes that one move, not the two
  // before it.
  for (const auto& [move, panel] : {std::pair{"05320", 3}, {"34331", 2}}) {
    play(move);
    frames(40);
    EXPECT_EQ(frame("uncorrect_light_mc"), panel);
    EXPECT_EQ(arrowsOnStage(), panel == 3 ? 1 : 0);
    EXPECT_FALSE(hidesSomething(root().uncorrect_light_mc));
    shot("light-" + std::to_string(panel));
    press("uncorrect_light_mc.BtnPreMc");
    EXPECT_EQ(judge().getNowCsv(), before);
    EXPECT_THAT(judge().ansproHands, ElementsAre("44331", "21330"));
    EXPECT_FALSE(judge().komaSelectionFlg);
    EXPECT_EQ(arrowsOnStage(), 0);
  }
  // After two mistakes taken back, the right move still solves the work.
  play("05230");
  EXPECT_NE(judge().collectCounter, 0);

  open(work);
  play("44331_21330_05320");
  // This button drops the whole line, where BtnPreMc drops only the last move.
  press("uncorrect_light_mc.BtnStartMc");
  EXPECT_EQ(judge().getNowCsv(), position());
  EXPECT_EQ(judge().progress, 0);
}

TEST_F(WrongMoveTest, ALightThatIsBoughtShortensTheDelayThatIsRunning) {
  login(4);
  open();
  play("44331");
  // The defender has not answered yet. With a light, as in the test above, 10 frames are enough
  // for the answer, so 12 are already more than the shorter delay.
  frames(12);
  // A reply with res 0 and one with res 1 and an error are both refusals. Neither gives a light,
  // and the purchase can be tried again after each.
  for (const FormVars& refusal : {FormVars{{"res", 0}}, FormVars{{"res", 1}, {"error", 2}}}) {
    press("BtnUnderLightMc");
    shot("light-confirmation");
    press("confirm_light_mc.BtnYesMc");
    reply("abilities/exeLight/", refusal);
    EXPECT_EQ(frame("under_light_mc"), 1);
    EXPECT_EQ(root().shogiban_mc.lightCount, 0);
  }

  press("BtnUnderLightMc");
  press("confirm_light_mc.BtnYesMc");
  press("icon_setting_mc");
  EXPECT_EQ(reply("abilities/exeLight/", {{"res", 1}, {"ab1", 12}, {"tc", 90}}), withSession());
  EXPECT_EQ(text("setting_menu_mc.coinTxt"), "90");
  EXPECT_EQ(frame("setting_menu_mc.light_mc.unit1"), 3);
  EXPECT_EQ(frame("under_light_mc"), 2);
  // The shorter delay has already run out when the light arrives, so a single frame brings the
  // answer and gives the solver the turn.
  frames(1);
  EXPECT_TRUE(judge().tebanFlg);
}

}  // namespace
}  // namespace solvane

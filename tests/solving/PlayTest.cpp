/*
 * Plays works by tapping and checks what the board, the judge and the report make of it. A tap
 * picks a piece and lights its squares, a second tap moves it, and a promotion prompt may come
 * between. The judge then compares the move with the stored answer and, after a delay, plays the
 * reply, restarts the work or sends the report. Much of the checking depends on exact frame
 * counts, so a test must step the frames itself before it looks at a delayed result.
 */
#include <gmock/gmock.h>

#include "harness/Corners.h"
#include "solving/BoardTest.h"
#include "solving/board/KomaAllMc.h"
#include "solving/prompts/NariAlertMc.h"
#include "stage/Picture.h"

namespace solvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PlayTest : public BoardTest {
 protected:
  /// The lit squares, as "file rank" numbers.
  std::vector<int> litSquares() {
    std::vector<int> squares;
    for (const auto& sign : root().shogiban_mc.children()) {
      if (sign->name().starts_with("ms") && sign->currentFrame() == 2) squares.push_back(sign->numberInName());
    }
    return squares;
  }

  /// How many frames pass until the condition holds.
  int framesUntil(const std::function<bool()>& done) {
    // Returns 0 if the condition already holds. The limit makes a condition that never comes true
    // return 100, which fails the comparison instead of hanging the test.
    int count = 0;
    for (; !done() && count < 100; ++count) frames(1);
    return count;
  }
};

TEST_F(PlayTest, AWorkIsPlayedFromPickingAPieceToTheReport) {
  open();
  EXPECT_EQ(text("work_title_bar_mc.titleTxt"), "三手詰 その六");
  EXPECT_EQ(text("hand_counts_mc.kcTxt5"), "1");

  tapSquare(4, 4);
  // The bishop's ray through 33 ends there, on the tokin it can take; the other three rays run to
  // the edge of the board.
  EXPECT_THAT(litSquares(), ElementsAre(17, 26, 33, 35, 53, 55, 62, 66, 71, 77, 88, 99));
  shot("board");
  tapSquare(4, 3);
  EXPECT_EQ(codeOf(kBishop), "4401") << "a square out of reach does nothing";

  tapSquare(3, 3);
  EXPECT_EQ(codeOf(kTokin), "0101") << "a captured piece is unpromoted";
  EXPECT_EQ(text("hand_counts_mc.kcTxt1"), "1");
  EXPECT_EQ(root().nari_alert_mc.y, 480);
  shot("promotion");
  press("nari_alert_mc.BtnNariMc");
  EXPECT_EQ(codeOf(kBishop), "3302");
  frames(2);
  shot("promoted");

  // Together with the 2 frames above this makes 25, the reply delay. The knight then takes on 33,
  // and the bishop lies unpromoted in the defender's hand.
  frames(23);
  EXPECT_EQ(codeOf(kBishop), "0711");
  play("05230");
  EXPECT_EQ(text("hand_counts_mc.kcTxt5"), "");
  frames(20);
  // ans_hand holds just the first move of the solution, not the whole line.
  EXPECT_EQ(sent(kReport), withSession({{"work_id", 18}, {"ans_hand", "44331"}, {"second", 2}}));
}

TEST_F(PlayTest, TheDelaysEndOnTheirFrame) {
  // Each row gives ab1 and then the frames until a wrong move is undone, the reply is played and
  // the report goes out.
  for (const auto& [lights, wrong, answer, verdict] : {std::array{0, 25, 25, 20}, {1, 10, 10, 10}}) {
    open({{"ab1", lights}});
    play("05230");
    EXPECT_EQ(framesUntil([&] { return judge().getNowCsv() == position(); }), wrong);
    play("44331");
    EXPECT_EQ(framesUntil([&] { return judge().tebanFlg; }), answer);
    play("05230");
    EXPECT_EQ(framesUntil([&] { return isReportOut(); }), verdict);
    // Answering the report takes it off the pending list; otherwise the next round would find it
    // there and count 0 frames.
    reply(kReport, {{"second", 0}});
  }
}

TEST_F(PlayTest, TheSolveTimeRunsThroughARestartAndStopsAtTheVerdict) {
  open();
  EXPECT_EQ(framesUntil([&] { return judge().timerSecond == 1; }), 17);
  play("05230");
  // Seconds are 18 frames apart after the first, which comes at frame 17, so the third is due at
  // 53, which is 36 later. The wrong drop restarts the work in between without resetting the
  // count.
  EXPECT_EQ(framesUntil([&] { return judge().timerSecond == 3; }), 36);

  // Solving by taps takes 2 seconds, as the end of this test shows, so the count would reach
  // 10000; the report stops at 9999.
  judge().timerSecond = 9998;
  solveByTaps(*this);
  EXPECT_EQ(sent(kReport).get("second"), "9999");

  open();
  solveByTaps(*this);
  frames(90);
  EXPECT_EQ(judge().timerSecond, 2);
}

TEST_F(PlayTest, HandPiecesAreToldApartByKindAndDropOnlyWhereTheyCanMoveAgain) {
  open();
  tap(handSlotOf(5));
  // A gold may be dropped on any empty square, and eight pieces stand on the board.
  EXPECT_EQ(litSquares().size(), 81u - 8);
  tap(handSlotOf(3));
  EXPECT_EQ(judge().selectionKomaNumber, 24) << "both have the code 0001";
  // A knight cannot move again from ranks 1 and 2, which leaves 63 squares. Four of the eight
  // pieces stand on those, so 59 are lit.
  EXPECT_EQ(litSquares().size(), 63u - 4);

  // 52 is too far up for the knight and 33 is occupied, so neither tap may change the position.
  tapSquare(5, 2);
  tapSquare(3, 3);
  EXPECT_EQ(judge().getNowCsv(), position());

  tap(handSlotOf(3));
  EXPECT_FALSE(isOnStage("selection_mc"));
  EXPECT_THAT(litSquares(), IsEmpty());
}

/// The square that a tap reaches, on the stage: file 1 takes x from 425 (left out) to 477.24, each further file one
/// 52.24 to the left; rank 1 takes y from 39 to 91.7624 in the board, whose top lies 119 down the stage.
Rect tappedSquare(int file, int rank) {
  constexpr double kFileWidth = 52.24, kRankHeight = 52.24 * 1.01;
  return {425 - (file - 1) * kFileWidth, 119 + 39 + (rank - 1) * kRankHeight, kFileWidth, kRankHeight};
}

TEST_F(PlayTest, ATapNearACornerReachesItsOwnSquare) {
  constexpr int kGold = 31;
  login();
  root().configDoubleTouchCode = 1;
  for (const int square : {12, 19, 55, 91, 99}) {
    const std::string drop = "05" + std::to_string(square) + "0";
    const Rect place = tappedSquare(square / 10, square % 10);
    // A longer line, so that no verdict ends the work: two taps during the reply take the drop back.
    open({{"csv", positionWith({{39, "5111"}, {kGold, "0001"}})}, {"answercsv", drop + "_51410_"}, {"progresscnt", 3}});
    press("kma31");
    for (const Point corner : cornersOf(place)) {
      SCOPED_TRACE(drop + " at " + std::to_string(corner.x) + ", " + std::to_string(corner.y));
      tap(corner);
      EXPECT_EQ(codeOf(kGold), drop.substr(2, 2) + "01");
      const Clip& piece = root().kma[kGold];
      EXPECT_TRUE(piece.toStage().map(piece.box()).contains(place.center())) << "the piece stands where the tap went";
      tap(tappedSquare(7, 7).center());
      tap(tappedSquare(7, 7).center());
      ASSERT_EQ(codeOf(kGold), "0001") << "taken back, and the gold is selected again";
    }
  }
}

TEST_F(PlayTest, EachKindReachesItsOwnSquares) {
  const std::vector<std::tuple<int, std::string, std::vector<int>>> cases{
      {1, "5501", {54}},
      {1, "5502", {44, 45, 54, 56, 64, 65}},
      {19, "5501", {53, 54}},
      {23, "5501", {43, 63}},
      {27, "5501", {44, 46, 54, 64, 66}},
      {35, "5501", {35, 45, 53, 54, 56, 65}},
      {35, "5502", {35, 44, 45, 46, 53, 54, 56, 64, 65, 66}},
      {37, "1901", {28, 37, 46, 55, 64, 73, 82, 91}},
      {37, "1902", {18, 28, 29, 37, 46, 55, 64, 73, 82, 91}},
  };
  for (const auto& [piece, code, squares] : cases) {
    // The blockers show where a ray ends. For the rook on 55, the enemy pieces on 53 and 35 are
    // lit because they can be taken, while its own on 75 and 57 are not, so it stops at 65 and 56.
    open({{"csv", positionWith({{39, "1111"}, {2, "5311"}, {3, "3511"}, {4, "7501"}, {5, "5701"}, {piece, code}})}});
    tapSquare(code[0] - '0', code[1] - '0');
    EXPECT_EQ(litSquares(), squares) << piece << " " << code;
  }
}

TEST_F(PlayTest, PromotionIsOfferedForcedOrLeftOut) {
  enum Outcome { Plain, Forced, Offered };
  // Promotion is forced where the piece could never move again, as for a pawn on rank 1 or a
  // knight on rank 2. It is offered when the move starts or ends in ranks 1 to 3, so the silver
  // going from 53 to 44 still gets the choice. Golds, promoted pieces and drops get none.
  const std::vector<std::tuple<int, std::string, std::string, Outcome>> cases{
      {1, "5201", "52511", Forced},   {19, "5501", "55511", Forced},  {23, "5401", "54421", Forced},
      {23, "5501", "55430", Offered}, {27, "5301", "53440", Offered}, {35, "5301", "53561", Offered},
      {27, "5501", "55540", Plain},   {31, "5401", "54530", Plain},   {35, "5402", "54530", Plain},
      {27, "0401", "04530", Plain},
  };
  for (const auto& [piece, code, move, outcome] : cases) {
    SCOPED_TRACE(move);
    open({{"csv", positionWith({{39, "1111"}, {piece, code}})}, {"answercsv", move + "_"}, {"progresscnt", 1}});
    press("kma" + std::to_string(piece));
    tapSquare(move[2] - '0', move[3] - '0');
    ASSERT_EQ(isOnStage("nari_alert_mc"), outcome == Offered);
    if (outcome == Offered) {
      // The prompt keeps away from the square the piece goes to: low on the stage for ranks 1 to
      // 4, high for the ranks below.
      EXPECT_EQ(root().nari_alert_mc.y, move[3] < '5' ? 480 : 200);
      press(move[4] == '1' ? "nari_alert_mc.BtnNariMc" : "nari_alert_mc.BtnFuNariMc");
    }
    EXPECT_THAT(judge().ansproHands, ElementsAre(move));
  }
}

TEST_F(PlayTest, ThePromptLocksTheBoardAndItsCancelUndoesTheCapture) {
  open();
  tapSquare(4, 4);
  tapSquare(3, 3);
  press("nari_alert_mc.BtnNariCancelMc");
  EXPECT_EQ(judge().getNowCsv(), position());
  EXPECT_EQ(text("hand_counts_mc.kcTxt1"), "");
  EXPECT_FALSE(judge().komaSelectionFlg);

  tapSquare(4, 4);
  tapSquare(3, 3);
  // With the prompt up these three taps must do nothing. If one got through, the promotion below
  // would no longer complete the move to 33.
  press("selection_mc");
  tapSquare(5, 1);
  tapSquare(2, 4);
  press("nari_alert_mc.BtnNariMc");
  EXPECT_THAT(judge().ansproHands, ElementsAre("44331"));
}

TEST_F(PlayTest, AMoveWithoutCheckIsTakenBackAndItsPieceStaysPicked) {
  open();
  // The last move takes the silver from 34 to 43 without giving check. It is neither recorded nor
  // counted as wrong, so the work can still be solved.
  play("44331_21330_34431");
  EXPECT_EQ(codeOf(27), "3401");
  EXPECT_EQ(judge().selectionKomaNumber, 27);
  EXPECT_THAT(judge().ansproHands, ElementsAre("44331", "21330"));
  frames(5);
  EXPECT_TRUE(isOnStage("toast_mc.notice_mc.body"));
  EXPECT_EQ(text("toast_mc.noticeTxt"), "王手をかけてください");
  shot("no-check");

  play("05230");
  frames(20);
  EXPECT_TRUE(isReportOut());
}

TEST_F(PlayTest, ADoubleTouchTakesBackARightAWrongOrAMatingMove) {
  login();
  root().configDoubleTouchCode = 1;
  open();
  const auto takesBack = [&](const char* move) {
    SCOPED_TRACE(move);
    const std::string before = judge().getNowCsv();
    const AnswerMgr::Line record = judge().ansproHands;
    play(move);
    // 19 frames is one short of the earliest delay, the 20 before a report, so each of the three
    // moves can still be taken back.
    frames(19);
    tapSquare(8, 8);
    EXPECT_NE(judge().getNowCsv(), before) << "one touch does nothing";
    tapSquare(8, 8);
    // Waiting past every delay shows that the pending reply, restart or report was cancelled and
    // not merely postponed.
    frames(30);
    EXPECT_EQ(judge().getNowCsv(), before);
    EXPECT_EQ(judge().ansproHands, record);
    EXPECT_FALSE(isReportOut());
    press("selection_mc");
  };
  takesBack("44331");
  play("44331");
  // The defender's reply has to be on the board before the third move can be tried.
  frames(25);
  takesBack("05320");
  takesBack("05230");

  play("05320");
  frames(24);
  EXPECT_EQ(frame("move_un_collect_mc"), 1);
  frames(1);
  EXPECT_EQ(frame("move_un_collect_mc"), 2) << "the verdict waits for the reply delay";
}

TEST_F(PlayTest, VariationsAreMatchedAsTheyAreStored) {
  struct Case {
    std::string stored;
    int arrayFlg;
    std::string played;
    bool solves;
  };
  const std::string other = "44330_21330_05320_";
  // In the first case six moves follow one another without an @, and the last three still count as
  // a line of their own. With arrayflg 1 a line must match as a whole, so the start of one
  // variation with the end of another fails; with 0 that mixture solves.
  const std::vector<Case> cases{
      {kSolution + other, 1, other, true},
      {kSolution + ("@" + other), 1, other, true},
      {"@" + other, 1, "44330", false},
      {kSolution + other, 1, "44331_21330_05320", false},
      {kSolution + other, 0, "44331_21330_05320", true},
      {std::string("05120@") + kSolution, 1, kSolution, true},
      {std::string("05120@") + kSolution, 0, kSolution, false},
      {"03990_", 1, "03990", true},
      {"", 1, "44331", false},
  };
  for (const auto& [stored, arrayFlg, played, solves] : cases) {
    open({{"answercsv", stored}, {"arrayflg", arrayFlg}});
    play(played);
    // Both counters are checked, so a move that started both outcomes, or neither, would fail.
    EXPECT_EQ(judge().collectCounter != 0, solves) << stored << " " << arrayFlg;
    EXPECT_EQ(judge().uncollectCounter != 0, !solves) << stored << " " << arrayFlg;
  }
}

TEST_F(PlayTest, AStoredDropFindsItsPieceAndAnImpossibleReplyRestarts) {
  // The reply 04420 has 04 in place of a starting square, which makes it a drop on 42. It names a
  // kind and not a piece, so the app has to find one in the defender's hand, here piece 28.
  open({{"answercsv", "51521_04420_05230_"}});
  play("51521");
  frames(25);
  EXPECT_EQ(codeOf(28), "4211");
  EXPECT_TRUE(judge().tebanFlg);

  // The replies start from the empty square 99, go to the square 00 that does not exist, cannot be
  // read, or are missing. Each sends the work back to its first position with an empty record.
  for (const std::string broken : {"99980", "22000", "2x", ""}) {
    open({{"answercsv", "51521_" + broken + "_05230@05120"}});
    play("51521");
    frames(25);
    EXPECT_EQ(judge().getNowCsv(), position()) << broken;
    EXPECT_THAT(judge().ansproHands, IsEmpty());
  }
}

TEST_F(PlayTest, ADropTargetIsShownByItsDotAlone) {
  open();
  press("kma31");
  ASSERT_EQ(frame("ms55"), 2);
  const Clip& target = driver().find("ms55");
  // Half the width of the square is the limit for each shape apart from the touch areas, so a tint
  // across the square would be caught.
  const double least = target.box().w / 2;
  for (const Picture::Item& item : target.picture()->items()) {
    if (std::holds_alternative<Picture::TouchArea>(item.shape)) continue;
    EXPECT_LT(item.box.w, least) << "the square is tinted";
  }
  shot("board-drop");
}

TEST_F(PlayTest, TheSettingsChangeTheDesignAtOnceAndPutOutTheSquares) {
  open();
  press("icon_setting_mc");
  press("btn_design_mc");
  press("icon_setting_mc");
  frames(1);
  tapSquare(4, 4);
  EXPECT_EQ(frame("shogiban_design_mc"), 2);
  EXPECT_EQ(frame("kma39"), 68);
  shot("board-design-2");

  press("icon_setting_mc");
  press("btn_config_light_mc");
  press("icon_setting_mc");
  // The bishop is put down and picked up afresh, so that the empty list belongs to a selection
  // made under the new light setting.
  press("selection_mc");
  tapSquare(4, 4);
  EXPECT_THAT(litSquares(), IsEmpty());
}

}  // namespace
}  // namespace solvane

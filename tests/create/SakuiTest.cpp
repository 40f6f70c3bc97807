/*
 * Plays out a creator's own solution to a shogi mate problem, for both sides, and checks how moves
 * are refused, taken back, saved and registered. Tests act through taps and button presses, then
 * read clip frames, texts and posted fields. In a line each ply is five digits and an underscore:
 * the square left (or 0 and the piece's number for a drop), the square reached, and 1 for a
 * promotion or else 0.
 */
#include "SakuiScreenTest.h"
#include "create/CreateMc.h"
#include "create/sakui/SakuiLayout.h"
#include "create/sakui/SakuiMc.h"
#include "create/sakui/ShogibanSakuiMc.h"
#include "harness/BoardLabels.h"
#include "harness/Corners.h"
#include "harness/Cover.h"

namespace solvane {
namespace {

constexpr int kPawn = 1;
constexpr int kGold = 5;
// Slot and piece number differ here: a rook dropped from slot 7 is written as 06, and 7 is the
// bishop's number.
constexpr int kRook = 7;

class Sakui : public SakuiScreenTest {
 protected:
  /// The line on the board, as the menu's back would save it.
  std::string line() {
    choose("BtnSakuiBackMc");
    // Shuts the menu again, since the play buttons cannot be pressed while it is open and a test
    // may go on with step().
    push("btn_sakui_setting_mc");
    return reply(kRegist, {{"res", 0}}).get("answer_csv");
  }
};

TEST_F(Sakui, ASolutionIsPlayedForBothSidesAndRegistered) {
  openSakui(kMateInThree);
  EXPECT_EQ(textOf("sakui_mc.kcTxt5"), "2");
  drop(kGold, 53);
  move(52, 51);
  shot("sakui-board");
  EXPECT_EQ(rankLabelFaults(driver().find("sakui_mc.shogiban_design_mc"),
                            driver().find("sakui_mc").toStage().map(kSakuiLayout.squares())),
            "");
  drop(kGold, 52);
  EXPECT_EQ(counter(), "3手");
  EXPECT_EQ(textOf("sakui_mc.kcTxt5"), "");

  push("btn_sakui_setting_mc");
  shot("sakui-menu");
  EXPECT_FALSE(canPress("sakui_mc.btn_play_back_mc"));
  push("BtnSakuiFinishMc");
  // The error outweighs res 1 in the same reply: the screen stays open and no effect plays, so the
  // line can be sent again.
  reply(kRegist, {{"error", 2}, {"res", 1}, {"finish_flg", 1}});
  EXPECT_EQ(frameOf("sakui_mc"), 2);
  EXPECT_EQ(frame("effect_mc"), 1);

  push("BtnSakuiFinishMc");
  EXPECT_EQ(
      reply(kRegist, {{"res", 1}, {"finish_flg", 1}}),
      withSession(
          {{"answer_csv", kSolution}, {"finish_flg", 1}, {"tumescene_id", 1}, {"csv", server::problem(kMateInThree)}}));
  EXPECT_EQ(frame("effect_mc"), kSaveEffect);
  EXPECT_EQ(frameOf("sakui_mc"), 1);
  EXPECT_EQ(frameOf("btn_create_progress"), 2);
  EXPECT_EQ(frameOf("btn_create_send_mc"), 1);
  EXPECT_EQ(text("title_bar_mc.titleTxt"), "作品1");
  shot("sakui-registered");

  switchTo("unit1");
  hit("btn_create_progress");
  // One press more than the line has plies; the fourth finds nothing to play.
  step(4);
  EXPECT_EQ(counter(), "3手");
}

TEST_F(Sakui, ARefusedMoveIsTakenBackAndItsPieceStaysSelected) {
  openSakui("k51 p41 +R43 K49 l42 G* G*");
  drop(kGold, 55);
  EXPECT_GT(state("alert_check_mc"), 1);
  frames(6);
  shot("sakui-alert");
  move(43, 53);
  EXPECT_GT(state("alert_houchi_mc"), 1) << "the dragon shields its king from the lance";
  // A gold on 99 gives no check and is refused, yet it stays selected, so a single tap on 52 then
  // drops it.
  drop(kGold, 99);
  tapSquare(52);
  EXPECT_EQ(counter(), "1手");

  move(51, 52);
  EXPECT_GT(state("alert_not_check_mc"), 1);
  // Frame 5 is an attacker's gold, so a sum of 10 means that both are: one on 52, one in hand.
  EXPECT_EQ(state("ks31") + state("ks32"), 2 * kGold) << "the captured gold is the attacker's again";
  EXPECT_EQ(line(), "05520_");
}

TEST_F(Sakui, PromotionIsAskedForUnlessItIsForced) {
  openSakui("k21 +b32 S43 P12 l98 B99");
  move(43, 32);
  shot("sakui-prompt");
  EXPECT_EQ(driver().find("sakui_mc.nari_alert_mc").y, 280);
  EXPECT_EQ(state("ks37"), 7) << "the horse is a bishop in the attacker's hand";
  push("BtnNariCancelForSakuiMc");
  // Cancelling undoes the capture and, unlike a refused move, also clears the selection: the next
  // tap on 32 moves nothing.
  EXPECT_EQ(state("ks37"), 37);
  tapSquare(32);
  EXPECT_FALSE(prompts());

  move(43, 32);
  // Taps on the board are ignored while the prompt is up, so the answer below still belongs to the
  // silver's move, 43320.
  tapSquare(32);
  move(12, 11);
  push("BtnFuNariForSakuiMc");
  move(21, 32);
  move(99, 22);
  push("BtnNariForSakuiMc");
  EXPECT_EQ(line(), "43320_21320_99221_");

  step(-3);
  // A pawn could never move on from rank 1, so it promotes unasked, and the new move replaces all
  // three plies.
  move(12, 11);
  EXPECT_FALSE(prompts());
  EXPECT_EQ(line(), "12111_");
}

TEST_F(Sakui, AMoveThatWaitsAtThePromptGivesWayToTheButtons) {
  openSakui("k51 P53 G*", "05520_");
  move(53, 52);
  step(1);
  EXPECT_FALSE(prompts());
  step(-1);
  move(53, 52);
  choose("BtnSakuiFinishMc");
  EXPECT_FALSE(prompts());
  // The pawn stands unpromoted again, and with no ply played it is the attacker's turn, which is
  // what the notice is about.
  EXPECT_EQ(state("ks1"), 1);
  EXPECT_EQ(state("confirm_teban_mc"), 2);
}

TEST_F(Sakui, HandPiecesAreToldApartAndAKingIsNeverDropped) {
  SolvaneUtil::setSakuiTutorialFlg(store, "1");
  openDetail({{"csv", positionWith({{35, "0001"}, {31, "0001"}, {40, "0001"}})}, {"answer_csv", ""}});
  hit("btn_create_progress");
  drop(9, 52);
  EXPECT_EQ(state("alert_check_mc"), 1);

  // Tapping another piece of the same hand changes the selection, so the rook is dropped and the
  // gold stays.
  tapHand(kGold);
  drop(kRook, 55);
  tapHand(kGold, true);
  drop(kPawn, 53, true);
  EXPECT_EQ(line(), "06550_01530_");
}

TEST_F(Sakui, TheDefendersHandLiesLeftOfItsFilesAndIsCounted) {
  openSakui(kMateInThree);
  // One of the 18 pawns stands on 54 and the attacker holds two of the 4 golds, which leaves the
  // defender 17 and 2.
  EXPECT_EQ(textOf("sakui_mc.goteKcTxt1"), "17");
  EXPECT_EQ(textOf("sakui_mc.goteKcTxt5"), "2");
  // In the screen's coordinates: slot 1 at -163.05, 120 to the left for the defender, in the row at -105.15.
  const Clip& pawn = driver().find("sakui_mc.ks2");
  EXPECT_NEAR(pawn.x, -163.05 - 120, 1e-9);
  EXPECT_NEAR(pawn.y, -105.15, 1e-9);
  EXPECT_NEAR(driver().find("sakui_mc.ks33").x, -163.05 - 4 * 48.3 - 120, 1e-9);
  EXPECT_FALSE(isOnStage("sakui_mc.ks40")) << "the second king is no piece to drop";
  std::vector<Rect> hand;
  for (int piece = 1; piece <= 38; ++piece) {
    const Clip& clip = driver().find("sakui_mc.ks" + std::to_string(piece));
    if (clip.isOnStage()) std::ranges::copy(paintedBoxes(clip), std::back_inserter(hand));
  }
  EXPECT_FALSE(overlap(paintedBoxes(driver().find("sakui_mc.turn_mc")), hand));
  shot("sakui-defender-hand");

  drop(kGold, 53);
  tapHand(kPawn, true);
  const Clip& marker = driver().find("sakui_mc.selection_mc");
  EXPECT_NEAR(marker.x, -163.05 - 120 + 23, 1e-9);
  EXPECT_NEAR(marker.y, -105.15 + 30, 1e-9);
  shot("sakui-defender-selected");
  press("icon_setting_mc");
  press("btn_design_mc");
  press("icon_setting_mc");
  EXPECT_EQ(frame("sakui_mc.shogiban_sakui_mc.shogiban_design_mc"), 2);
  shot("sakui-defender-selected-design-2");
}

/// The square that a tap reaches, on the stage: the board takes file f from x 458.3 - 48.3 f (left out) and rank r
/// from y 79 + 48.4 (r - 1), and lies at (1, 118).
Rect tappedSquare(int file, int rank) { return {459.3 - file * 48.3, 118 + 79 + (rank - 1) * 48.4, 48.3, 48.4}; }

TEST_F(Sakui, ATapNearACornerReachesItsOwnSquare) {
  openSakui(kMateInThree);
  const SakuiMgr& board = root().create_mc.sakui_mc.shogiban_sakui_mc.answerMgr;
  // Every square where a dropped gold gives check to the king on 5二.
  for (const int square : {53, 43, 63, 42, 62, 51}) {
    // Squares 41 and 61 are left out, because a gold does not attack diagonally backwards and a
    // drop without check is refused.
    for (const Point corner : cornersOf(tappedSquare(square / 10, square % 10))) {
      SCOPED_TRACE(std::to_string(square) + " at " + std::to_string(corner.x) + ", " + std::to_string(corner.y));
      tapHand(kGold);
      tap(corner);
      EXPECT_EQ(board.getAnsProHandString2(), "05" + std::to_string(square) + "0_");
      step(-1);
    }
  }
}

TEST_F(Sakui, SteppingBackKeepsTheLineUntilANewMoveCutsIt) {
  openSakui(kMateInThree, kSolution);
  EXPECT_EQ(state("btn_play_back_mc"), 2);
  step(3);
  EXPECT_EQ(state("btn_play_next_mc"), 2);
  step(-3);
  EXPECT_FALSE(isOnStage("sakui_mc.selection_mc"));
  step(1);
  // The stored reply was 51. Going to 41 instead cuts off everything after it, so the final gold
  // is gone too.
  move(52, 41);
  EXPECT_EQ(state("btn_play_next_mc"), 2);

  choose("BtnSakuiBackMc");
  EXPECT_TRUE(paints("未完成として保存"));
  const FormVars fields = reply(kRegist, {{"res", 1}, {"finish_flg", 0}});
  EXPECT_EQ(fields.get("answer_csv"), "05530_52410_");
  EXPECT_EQ(fields.get("finish_flg"), "0");
  EXPECT_EQ(frameOf("sakui_mc"), 2);
  EXPECT_FALSE(paints("未完成として保存"));
  shot("sakui-menu-saved");
  // Nothing has changed since the save, so the same button now closes the screen without a
  // request.
  choose("BtnSakuiBackMc");
  EXPECT_EQ(frameOf("sakui_mc"), 1);
  EXPECT_TRUE(pending().empty());
}

TEST_F(Sakui, AFinishThatFailsATestShowsItsNotice) {
  // After two plies the attacker is still to move; the gold on 52 mates but leaves a pawn in hand;
  // the rook's check from 91 can be blocked by a drop.
  const struct {
    const char* pieces;
    const char* line;
    std::string notice;
  } cases[] = {
      {kMateInThree, "05530_52510_", "confirm_teban_mc"},
      {"k51 P53 G* P*", "05520_", "confirm_komaamari_mc"},
      {"k11 p12 p22 N33 R*", "06910_", "confirm_not_checkmate_mc"},
  };
  for (const auto& [pieces, moves, notice] : cases) {
    openSakui(pieces, moves);
    step(2);
    // Nothing may be pending when the second round starts, so Yes sends nothing. It is No, at the
    // last notice alone, that registers the line as finished.
    for (const std::string answer : {"BtnYesMc", "BtnNoMc"}) {
      EXPECT_TRUE(pending().empty());
      choose("BtnSakuiFinishMc");
      EXPECT_EQ(state("sakui_setting_mc"), 1);
      shot("sakui-" + notice);
      push(notice + "." + answer);
      EXPECT_EQ(state(notice), 1);
    }
    EXPECT_EQ(pending().empty(), notice != "confirm_not_checkmate_mc");
  }
  EXPECT_EQ(sent(kRegist).get("answer_csv"), "06910_");
  EXPECT_EQ(sent(kRegist).get("finish_flg"), "1");
}

TEST_F(Sakui, NothingOfOneCreationReachesAnother) {
  openSakui("k11 p12 p22 N33 R*");
  drop(kRook, 21);
  choose("BtnSakuiFinishMc");
  push("btn_sakui_setting_mc");
  // The first registration is still unanswered, and finishing at ply 0 also raises the turn
  // notice: a late reply and an open notice could both leak.
  step(-1);
  choose("BtnSakuiFinishMc");
  press("logo_mc");
  press("top_menu_5");
  reply(kList,
        listOf({{{"csv", server::problem("k11 p12 p22 N33 R*")}, {"finish_flg", 0}}, {{"answer_csv", "0552_"}}}, 2));
  hit("unit2");
  EXPECT_EQ(frameOf("sakui_mc"), 1);
  hit("btn_create_progress");
  EXPECT_EQ(state("confirm_teban_mc"), 1);

  // This answers the first creation's request while the second is on screen: the second stays
  // open, and the first is later found finished.
  reply(kRegist, {{"res", 1}, {"finish_flg", 1}});
  EXPECT_EQ(frameOf("sakui_mc"), 2);
  EXPECT_EQ(state("btn_play_next_mc"), 2);
  choose("BtnSakuiPlainBackMc");
  switchTo("unit1");
  EXPECT_EQ(frameOf("btn_create_progress"), 2);
}

TEST_F(Sakui, TheHintComesUntilItHasBeenReadToItsEnd) {
  for (const int pagesRead : {1, 2}) {
    // Goes round openSakui, which would mark the hint as read. After one page the hint starts
    // over; only the second round reaches its end.
    openDetail();
    hit("btn_create_progress");
    for (int page = 1; page <= pagesRead; ++page) {
      EXPECT_EQ(state("tutorial_mc"), page + 1);
      shot("sakui-hint" + std::to_string(page));
      push("tutorial_mc.BtnOkMc");
    }
  }
  choose("BtnSakuiPlainBackMc");
  hit("btn_create_progress");
  EXPECT_EQ(state("tutorial_mc"), 1);
}

}  // namespace
}  // namespace solvane

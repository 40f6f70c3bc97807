/*
 * Tests the editor in which a creator sets up a position: picking up and placing pieces, choosing
 * owner and promotion, and saving. A test moves pieces by pressing their clips and tapping points
 * on the board, then compares the csv of the request that a save sends. The test answers that
 * request itself, so it can go on moving, switch creation or save again before the reply. The
 * later cases check that such a reply changes just the creation and position it belongs to.
 */
#include "CreateScreenTest.h"
#include "create/CreateMc.h"
#include "create/editor/CreatePieces.h"
#include "create/editor/KomaRollMc.h"
#include "harness/BoardLabels.h"
#include "harness/Corners.h"
#include "stage/Picture.h"

namespace solvane {
namespace {

class PositionEditorTest : public CreateScreenTest {
 protected:
  // Two creations exist, so the new one gets id 3.
  void startNew() {
    openList({{}, {}});
    hit("btn_new_create_mc");
  }
  void startEditing(const FormVars& row = {}) {
    openDetail(row);
    hit("btn_create_scene_edit_mc");
  }
  void move(int piece, Point target) {
    hit("kca" + std::to_string(piece));
    tap(target);
  }
  /// Rows count from 0: attacker, attacker promoted, defender, defender promoted.
  void choose(int piece, int row) {
    hit("kca" + std::to_string(piece));
    const Rect rows = driver().find("create_mc.koma_roll_select_mc").drawnBounds();
    // Four rows of 55 lie around the centre: row 0 is tapped 82.5 above it and row 3 as far below.
    // The piece must already be on the board, as its press would otherwise only pick it up.
    tap(rows.center() + Point{0, (row - 1.5) * 55});
  }
  // Gives back what was sent and leaves it unanswered, so each test decides when the reply comes.
  FormVars save() {
    hit("btn_create_save_mc");
    return sent(kSavePosition);
  }
};

TEST_F(PositionEditorTest, ComposesANewCreationUnderTheNextId) {
  startNew();
  shot("create-editor-new");
  EXPECT_EQ(rankLabelFaults(driver().find("create_mc.shogiban_design_mc"),
                            driver().find("create_mc").toStage().map(kEditorLayout.squares())),
            "");
  move(1, editorSquare(5, 3));
  choose(1, 0);
  move(35, editorSquare(8, 7));
  choose(35, 1);
  move(27, editorSquare(2, 8));
  choose(27, 3);
  move(31, editorSquare(7, 2));
  // This is the promoted row of a gold, which has no promoted side: the piece becomes the
  // attacker's and stays as it is.
  choose(31, 1);
  move(2, editorSquare(9, 10));
  move(3, editorSquare(9, 10));
  // The squares of file 1 end at x 459.3. A tap at 470 is past the edge of the board and still
  // counts for that file.
  move(19, {470, editorSquare(1, 3).y});
  EXPECT_EQ(textOf("kcTxt1"), "2");
  hit("kca1");
  shot("create-editor-chooser");
  // The open chooser blocks saving; a press on selection_mc closes it.
  EXPECT_FALSE(canPress("create_mc.btn_create_save_mc"));
  hit("selection_mc");

  // A piece is written as file, rank, owner (0 attacker, 1 defender) and side (1 plain, 2
  // promoted). Thus 2812 is a promoted defender on 28, and 0001 is in the attacker's hand. The
  // lance was only placed, not chosen for, so it is the defender's: 1311.
  const std::string csv =
      positionWith({{1, "5301"}, {2, "0001"}, {3, "0001"}, {19, "1311"}, {27, "2812"}, {31, "7201"}, {35, "8702"}});
  EXPECT_EQ(save(), withSession({{"id", 3}, {"csv", csv}}));
  reply(kSavePosition, {{"res", 1}});
  EXPECT_EQ(view(), 2);
  // The list has to be loaded again, because its count decides the id of the next creation.
  EXPECT_EQ(pending(), std::vector<std::string>{"creates/getCreateWorkList/1"});
}

/// The square that a tap reaches, on the stage: the board takes file f from x 455.3 - 48.3 f (left out) and rank r
/// from y 78 + 48.2 (r - 1), and lies at (4, 119).
Rect tappedSquare(int file, int rank) { return {459.3 - file * 48.3, 119 + 78 + (rank - 1) * 48.2, 48.3, 48.2}; }

TEST_F(PositionEditorTest, ATapNearACornerReachesItsOwnSquare) {
  std::map<int, std::string> pawns;
  for (int pawn = 1; pawn <= 18; ++pawn) pawns[pawn] = "0001";
  startEditing({{"csv", positionWith(pawns)}});
  // Each corner twice, on squares spread over the board: a pawn from the hand goes to each.
  const std::array squares{13, 55, 99, 93, 19, 32, 77, 18};
  for (std::size_t i = 0; i < squares.size(); ++i) {
    const int square = squares[i];
    // Eight squares and four corners: i % 4 gives each corner to two of them.
    const Point corner = cornersOf(tappedSquare(square / 10, square % 10))[i % 4];
    SCOPED_TRACE(std::to_string(square) + " at " + std::to_string(corner.x) + ", " + std::to_string(corner.y));
    tap(editorSquare(1, 10));
    tap(corner);
    EXPECT_TRUE(std::ranges::any_of(root().create_mc.kca, [&](const KomaAllForCreateMc& piece) {
      return piece.xybn == std::to_string(square) + "01";
    }));
  }
  // Eight of the 18 pawns have left the hand. A tap that missed its square would show here as
  // well.
  EXPECT_EQ(textOf("kcTxt1"), "10");
}

TEST_F(PositionEditorTest, TheKingStaysOnTheBoardAndOtherPiecesGoToAHandUnpromoted) {
  startEditing({{"csv", positionWith({{1, "5302"}, {35, "2202"}, {40, "9901"}})}});
  EXPECT_EQ(textOf("titleTxt"), "No.1:作品1");
  hit("kca39");
  hit("KomadaiForceMc");
  tap(editorSquare(5, 10));
  tap({470, editorSquare(1, 1).y});
  tap(editorSquare(4, 1));

  hit("kca35");
  hit("kca1");
  hit("KomadaiForceMc");
  move(35, editorSquare(9, 10));
  move(40, {470, editorSquare(1, 9).y});
  move(40, {470, editorSquare(1, 9).y});
  hit("selection_mc");
  // The rook was promoted on 22 and arrives in the hand as 0001, plain. Pawn 1 is not named, so it
  // must be where positionWith puts the pieces it is not told about. Both kings are still on
  // squares in spite of the taps on the hand.
  EXPECT_EQ(save().get("csv"), positionWith({{35, "0001"}, {39, "4111"}, {40, "1901"}}));
}

TEST_F(PositionEditorTest, TheChooserKeepsAwayFromThePieceInBothDesigns) {
  // The four squares around the point where the quarters of the board meet. A file above 5 adds
  // one to the frame and a rank above 5 adds two; the second design adds five more, so 66 there
  // gives 5 + 5 = 10.
  const std::pair<std::string, int> frameBySquare[]{{"55", 2}, {"65", 3}, {"56", 4}, {"66", 5}};
  for (const int design : {1, 2}) {
    for (const auto& [square, chooser] : frameBySquare) {
      openDetail({{"csv", positionWith({{37, square + "01"}})}});
      // Set before the editor opens, which is when the design has to be known.
      root().configDesignCode = design;
      hit("btn_create_scene_edit_mc");
      hit("kca37");
      shot("create-chooser-" + std::to_string(design) + square);
      EXPECT_EQ(frameOf("koma_roll_mc"), chooser + (design - 1) * 5);
      EXPECT_EQ(frameOf("koma_roll_select_mc"), 7);
    }
  }
}

/// What the rows of the chooser say, from the top, the words of a row joined by a space.
std::vector<std::string> rowsOf(const Clip& chooser) {
  std::vector<std::string> rows(4);
  for (const Picture::Item& item : chooser.picture()->items()) {
    const auto* text = std::get_if<Picture::Text>(&item.shape);
    // The centre of an item decides its row. Items without text or outside the four rows are left
    // out.
    const int row = static_cast<int>(item.transform.map(item.box).center().y / KomaRollMc::kRowHeight);
    if (!text || row < 0 || row >= std::ssize(rows)) continue;
    rows[row] += (rows[row].empty() ? "" : " ") + text->text;
  }
  return rows;
}

TEST_F(PositionEditorTest, APieceThatCannotPromoteHasNoPromotedRows) {
  struct Case {
    int piece;
    std::vector<std::string> rows;
  };
  for (const int design : {1, 2}) {
    for (const Case& c : {Case{35, {"飛 攻方", "龍 攻方・成", "飛 玉方", "龍 玉方・成"}},
                          {31, {"金 攻方", "成れません", "金 玉方", "成れません"}},
                          {39, {"玉 攻方", "成れません", "玉 玉方", "成れません"}},
                          {40, {"王 攻方", "成れません", "王 玉方", "成れません"}}}) {
      SCOPED_TRACE(c.piece);
      openDetail({{"csv", positionWith({{c.piece, "5501"}})}});
      root().configDesignCode = design;
      hit("btn_create_scene_edit_mc");
      hit("kca" + std::to_string(c.piece));
      EXPECT_EQ(rowsOf(driver().find("create_mc.koma_roll_select_mc")), c.rows);
      if (c.piece == 31) shot("create-chooser-gold-" + std::to_string(design));
    }
  }
  // The last pass left the chooser open on piece 40; it is closed so that choose() can open it
  // again.
  hit("selection_mc");
  choose(40, 3);
  // The last row makes the king the defender's (1 in the third place) without promoting it.
  EXPECT_EQ(root().create_mc.kca[40].xybn, "5511") << "the row sets the owner alone";
}

TEST_F(PositionEditorTest, AnUntouchedPositionIsNotSavedAndASelectionIsNotCarriedOver) {
  startEditing();
  hit("btn_create_save_mc");
  // With nothing moved, the button just returns to the detail; the empty pending() at the end
  // covers this save too.
  EXPECT_EQ(view(), 3);

  hit("btn_create_scene_edit_mc");
  move(1, editorSquare(1, 1));
  // Leaves the editor with an unsaved move and a piece picked up. If the selection lived on, the
  // tap on 55 would place it in the new creation and the save would send something.
  hit("kca1");
  switchTo("btn_new_create_mc");
  tap(editorSquare(5, 5));
  hit("btn_create_save_mc");
  EXPECT_EQ(view(), 2);
  EXPECT_TRUE(pending().empty());
}

TEST_F(PositionEditorTest, ASavedPositionDropsWhatHeldForTheOldOne) {
  // The creation starts with a paid check and a solution, both of which describe the old position.
  // After the save the solution is open again, sending is locked and the check is for sale, now
  // with the new csv.
  startEditing({{"tumecheck", 1}});
  move(1, editorSquare(4, 3));
  save();
  reply(kSavePosition, {{"res", 1}});
  EXPECT_EQ(view(), 3);
  EXPECT_EQ(frameOf("btn_create_progress"), 1);
  EXPECT_EQ(frameOf("btn_create_send_mc"), 2);
  hit("btn_create_check_mc");
  hit("btn_create_tumicheck");
  hit("alert_any_check_mc.yes");
  EXPECT_EQ(sent("createChecks/tumeCheck/").get("csv"), positionWith({{1, "4301"}, {31, "0001"}}));
}

TEST_F(PositionEditorTest, ARefusedSaveKeepsBothTheEditsAndTheOldCreation) {
  // The first refusal also says res 1, so an error has to outweigh it; the second has no error but
  // a res of 0.
  for (const FormVars& refusal : {FormVars{{"error", 2}, {"res", 1}}, FormVars{{"res", 0}}}) {
    startEditing({{"tumecheck", 1}});
    move(1, editorSquare(4, 3));
    const FormVars first = save();
    reply(kSavePosition, refusal);
    // The same request again shows that the moved pieces are still in the editor after the
    // refusal.
    EXPECT_EQ(save(), first);
    reply(kSavePosition, refusal);

    // The stored creation keeps its solution and its paid check, as the server still has the old
    // position.
    switchTo("unit1");
    EXPECT_EQ(frameOf("btn_create_send_mc"), 1);
    hit("btn_create_check_mc");
    EXPECT_EQ(frameOf("btn_create_tumicheck"), 2);
  }
}

TEST_F(PositionEditorTest, PiecesMovedDuringASaveWaitForTheNextOne) {
  startNew();
  move(1, editorSquare(5, 3));
  save();
  // This move is not part of the save that is out, so the reply must not count it as saved. The
  // second save then sends both pieces, under the same id 3.
  move(2, editorSquare(4, 3));
  reply(kSavePosition, {{"res", 1}});
  EXPECT_EQ(save(), withSession({{"id", 3}, {"csv", positionWith({{1, "5311"}, {2, "4311"}})}}));
}

TEST_F(PositionEditorTest, ALateReplyLeavesAnotherCreationAlone) {
  startEditing();
  move(1, editorSquare(4, 3));
  save();
  switchTo("unit2");
  reply(kSavePosition, {{"res", 1}});
  // The creation on show keeps its solution; the reply takes away that of the first one, as the
  // switch back shows.
  EXPECT_EQ(frameOf("btn_create_progress"), 2);
  switchTo("unit1");
  EXPECT_EQ(frameOf("btn_create_progress"), 1);
}

TEST_F(PositionEditorTest, ALateSaveEndsASolutionForTheOldPositionButNotATypedText) {
  for (const bool typing : {true, false}) {
    startEditing();
    move(1, editorSquare(4, 3));
    save();
    // Reopens the same creation, still with its old position. The reply then ends a solution being
    // entered for that position, but leaves a comment panel open, because its text does not depend
    // on the board.
    switchTo("unit1");
    hit(typing ? "btn_create_comment_mc" : "btn_create_progress");
    reply(kSavePosition, {{"res", 1}});
    EXPECT_EQ(frameOf("sakui_mc"), 1);
    EXPECT_EQ(panelPage(), typing ? 3 : 1);
    EXPECT_EQ(frameOf("btn_create_progress"), 1);
  }
}

TEST_F(PositionEditorTest, OfTwoSavesOnlyTheLaterIsHeard) {
  startEditing();
  move(1, editorSquare(4, 3));
  save();
  move(1, editorSquare(3, 3));
  save();
  // Were both still waiting, the reply to the earlier one could set the detail back to the pawn on
  // 43.
  EXPECT_EQ(pending(), std::vector<std::string>{kSavePosition}) << "the earlier save is ended";
  reply(kSavePosition, {{"res", 1}});
  EXPECT_EQ(root().create_mc.createDetailData.csv, positionWith({{1, "3301"}, {31, "0001"}}));
}

TEST_F(PositionEditorTest, ANewCreationWhoseReplyIsLostOrLateIsNotOverwrittenByTheNext) {
  for (const bool lost : {true, false}) {
    startNew();
    move(1, editorSquare(5, 3));
    save();
    // The app cannot tell whether the server stored the creation before the connection broke, so
    // it has to rely on the count of a fresh list.
    if (lost) fail(kSavePosition);
    hit("create_list_back_mc");
    if (!lost) {
      reply(kList, listOf({{}, {}}, 2));
      hit("btn_new_create_mc");
      // The list counts 2, but id 3 is already taken by the save on its way. Starting now would
      // use 3 again and overwrite it.
      EXPECT_EQ(view(), 2) << "this count lacks the creation that is on its way";
      reply(kSavePosition, {{"res", 1}});
    }
    reply(kList, listOf({{}, {}, {}}, 3));
    hit("btn_new_create_mc");
    move(1, editorSquare(1, 3));
    // The list now counts three creations, so the next one gets 4.
    EXPECT_EQ(save().get("id"), "4");
  }
}

}  // namespace
}  // namespace solvane

/*
 * Runs the position editor as a two-step move: a press on a piece selects it, then a press on the
 * board, a hand area or the chooser changes it and ends the selection. The pieces belong to the
 * screen, and this class keeps a pointer to the selected one. Squares, hands and faces are all
 * expressed through the piece's code. The hand tallies are recounted from the pieces after a
 * placement.
 */
#include "create/editor/ShogibanCreateMc.h"

#include <algorithm>
#include <cmath>

#include "art/Boards.h"
#include "art/Panels.h"
#include "comshogi/Codes.h"
#include "create/CreateMc.h"
#include "create/editor/CreatePieces.h"
#include "create/editor/KomaRollMc.h"
#include "shell/Solvane.h"
#include "shell/SolvaneUtil.h"
#include "shell/board/BoardDesign.h"
#include "shell/board/PieceSet.h"

namespace solvane {

using namespace SolvaneConst;

namespace {

// The hands are addressed as the ranks just outside the board, so one pair of file and rank can
// name any target.
constexpr int kGoteHandRank = 0;
constexpr int kSenteHandRank = kBoardSide + 1;
constexpr int kMiddle = 5;

/// In stage coordinates.
void drawEditorBoard(Picture& picture, Rect, int design) {
  picture.touchArea(art::kScreenBand);
  art::drawHandTray(picture, kEditorLayout.handRow(true), design, "");
  art::drawBoard(picture, kEditorLayout.squares(), design);
  art::drawHandTray(picture, kEditorLayout.handRow(false), design);
}

/// Whether a height of the chooser lies strictly inside these of its rows, counted from 0, in either band.
bool isInRows(double rollY, int firstRow, int rows) {
  // The bands span -350 to -130 and -120 to 100 and do not overlap, so a height can be tested
  // against both without knowing which one is showing.
  return std::ranges::any_of(std::array{KomaRollMc::kUpperBandTop, KomaRollMc::kLowerBandTop}, [=](double bandTop) {
    const double top = bandTop + firstRow * KomaRollMc::kRowHeight;
    return rollY > top && rollY < top + rows * KomaRollMc::kRowHeight;
  });
}

}  // namespace

ShogibanCreateMc::ShogibanCreateMc(Seat seat, CreateMc& screen)
    : AppClip(seat),
      shogiban_design_mc(
          add<BoardArt>({"shogiban_design_mc", kStageRect.moved(-kOrigin.x, -kOrigin.y)}, drawEditorBoard)),
      screen_(screen) {
  // The clip is moved by kOrigin and the box of the board art by its opposite, which lets
  // drawEditorBoard use stage coordinates.
  moveTo(kOrigin);
  onPressAt([this](Point point) { onShogibanClick(point.x, point.y); });
}

void ShogibanCreateMc::startEdit(const CreationRecord& record) {
  csv = record.csv;
  shogiban_design_mc.show(root().configDesignCode);
  // Lays out the screen's pieces from the record and refreshes the tally. On the way the screen
  // calls back into format().
  screen_.setDefaultKomaForCreate(csv);
  root().displayAd();
}

void ShogibanCreateMc::format() { screen_.formatPos(); }

void ShogibanCreateMc::tellMochigoma() {
  countHands(screen_.kca, sentePos, gotePos);
  screen_.editor_counts_mc.tell(sentePos);
}

int ShogibanCreateMc::getClickX(double tapX) {
  // Files count from the right, so the tap is subtracted from the right edge of file 1. Floor
  // matters outside the board: half a square beyond the edge gives -0.5, hence 0, where a plain
  // cast would give 1.
  return static_cast<int>(std::floor((BAN_START_X_C + KOMADX_C - tapX) / KOMADX_C)) + 1;
}

int ShogibanCreateMc::getClickY(double tapY) {
  return static_cast<int>(std::floor((tapY - BAN_START_Y_C) / KOMADY_C)) + 1;
}

bool ShogibanCreateMc::isBanjo(int file, int rank) { return isSquare(file, rank); }

const KomaAllForCreateMc* ShogibanCreateMc::getKoma(int file, int rank) const {
  return pieceAt(screen_.kca, file, rank);
}

bool ShogibanCreateMc::isExistSenteKoma(int file, int rank) const {
  const KomaAllForCreateMc* piece = getKoma(file, rank);
  return piece && !piece->code().gote;
}

bool ShogibanCreateMc::isExistGoteKoma(int file, int rank) const {
  const KomaAllForCreateMc* piece = getKoma(file, rank);
  return piece && piece->code().gote;
}

bool ShogibanCreateMc::isPlaceKoma(int file, int rank) const {
  return !isExistSenteKoma(file, rank) && !isExistGoteKoma(file, rank);
}

void ShogibanCreateMc::onShogibanXYClick(int file, int rank) {
  if (!komaSelectionFlg) return;
  // Must precede the clamping, which would turn a tap beside the board into a valid file and so
  // move the king.
  if (selectionKomaKindNumber == KOMA_KIND_GYOKU && !isBanjo(file, rank)) return;
  // A tap beside the board counts for the nearest file, and one far above or below it for the hand
  // on that side.
  file = std::clamp(file, 1, kBoardSide);
  rank = std::clamp(rank, kGoteHandRank, kSenteHandRank);
  // On an occupied square nothing moves and the selection stays.
  if (isPlaceKoma(file, rank)) placeKoma(file, rank);
}

void ShogibanCreateMc::placeKoma(int file, int rank) {
  isBanjo(file, rank) ? selectionKoma->place(file, rank) : selectionKoma->moveKomadai(rank == kSenteHandRank);
  // Counts after the move, so that the tally includes it. backKoma comes last because it clears
  // the pointer used above.
  tellMochigoma();
  backKoma();
}

// Sends the selected piece to the defender's hand. The king is refused here as well, since rank 0
// is off the board.
void ShogibanCreateMc::komadaiForce() { onShogibanXYClick(1, kGoteHandRank); }

void ShogibanCreateMc::onKomaClick(std::string_view xybn, int number, int kind) {
  // A second press on the same piece deselects it. Pressing another piece replaces the selection.
  if (number == selectionKomaNumber) return backKoma();
  komaSelectionFlg = true;
  selectionXybn = xybn;
  selectionKomaNumber = number;
  selectionKomaKindNumber = kind;
  selectionKoma = &screen_.kca[number];
  screen_.selection_mc.setLocation(xybn, number);
  screen_.btn_create_save_mc.x = kSaveButtonAwayX;
  komaRollDisplay(selectionKoma->code().file, selectionKoma->code().rank, kind);
}

void ShogibanCreateMc::backKoma() {
  komaSelectionFlg = false;
  selectionXybn.clear();
  // 0 stands for no selection in the comparison that onKomaClick makes.
  selectionKomaNumber = 0;
  selectionKoma = nullptr;
  screen_.selection_mc.unDisplay();
  screen_.koma_roll_mc.unDisplay();
  screen_.btn_create_save_mc.x = kSaveButtonX;
}

void ShogibanCreateMc::komaRollDisplay(int file, int rank, int kind) {
  // A piece in hand gets no chooser. Hiding it here also removes the one left by a board piece
  // selected just before.
  if (!isBanjo(file, rank)) return screen_.koma_roll_mc.unDisplay();
  komaRollPosition(file, rank);
  komaRollKind(kind);
  screen_.koma_roll_mc.addListener();
}

void ShogibanCreateMc::komaRollPosition(int file, int rank) {
  // Low files lie on the right. A piece on file 3, rank 7 is LowerRight, which puts the rows at
  // the upper left.
  const auto upper = file <= kMiddle ? KomaRollMc::UpperRight : KomaRollMc::UpperLeft;
  const auto lower = file <= kMiddle ? KomaRollMc::LowerRight : KomaRollMc::LowerLeft;
  screen_.koma_roll_mc.showIn(rank <= kMiddle ? upper : lower);
}

void ShogibanCreateMc::komaRollKind(int kind) { screen_.koma_roll_mc.koma_roll_select_mc.show(kind); }

bool ShogibanCreateMc::isSenteFromRoll(double rollY) { return isInRows(rollY, 0, 2); }

bool ShogibanCreateMc::isNariFromRoll(double rollY) { return isInRows(rollY, 1, 1) || isInRows(rollY, 3, 1); }

void ShogibanCreateMc::onKomaRoll(double, double rollY) {
  if (!komaSelectionFlg) return;
  PieceCode code = selectionKoma->code();
  // A height of -150 lies in the fourth row of the upper band, -185 to -130: defender, promoted. A
  // height on a row's border or outside the rows is in none, and gives an unpromoted defender.
  code.gote = !isSenteFromRoll(rollY);
  // The rows marked as unavailable still take presses; for such a piece they set the owner and
  // leave it unpromoted.
  code.promoted = isNariFromRoll(rollY) && SolvaneUtil::isNarikomaKind(selectionKomaKindNumber);
  // The file and rank in the code are unchanged, so the piece stays on its square and the hands
  // need no recount.
  selectionKoma->setLocationFromXybn(code.text());
  backKoma();
}

}  // namespace solvane

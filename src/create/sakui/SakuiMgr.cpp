/*
 * Carries a move from the first tap to the verdict. A tap on a piece of the side to move selects
 * it, a second tap places it, and the promotion question may come between placing and recording.
 * The move is appended before it is judged, and a refused one is taken back by a step of one ply.
 * The clips move at once, while `csv` follows when the move is appended. `setPly` keeps the ply,
 * both lists, the position and the turn in step, so changes to the line have to end there.
 */
#include "create/sakui/SakuiMgr.h"

#include <algorithm>
#include <cmath>

#include "comshogi/ShogiUtil.h"
#include "create/sakui/SakuiMc.h"
#include "create/sakui/SakuiPieces.h"
#include "create/sakui/ShogibanSakuiMc.h"
#include "shell/Solvane.h"
#include "shell/board/PieceSet.h"

namespace solvane {
namespace {

// The grid that taps are read by, in the board's coordinates.
constexpr double kGridRight = SolvaneConst::BAN_START_X_CS + SolvaneConst::KOMADX_CS;
constexpr double kGridTop = SolvaneConst::BAN_START_Y_CS;
constexpr Point kGridPitch{SolvaneConst::KOMADX_CS, SolvaneConst::KOMADY_CS_TAP};

constexpr int kMiddleRank = 5;
constexpr int kDefendersKing = ShogiConst::KOMA_NUMBER_ST_GYOKU;

}  // namespace

void SakuiMgr::copyInfo(ShogibanSakuiMc& board) {
  shogibanMc = &board;
  csv = board.csv;
}

void SakuiMgr::startAnswer() {
  // `csv` must hold the starting position by now, as `copyInfo` leaves it. It becomes the entry
  // for ply 0.
  csvs = {csv};
  naruFlg = false;
  playBack(0);
  for (KomaAllForSakuiMc& piece : screen_.ks) piece.addAnswerListener();
  shogibanMc->addAnswerListener();
  screen_.root().placeNewsBar(false);
}

void SakuiMgr::onKomaClick(const std::string& xybn, int komaNumber, int kind) {
  if (screen_.nari_alert_mc.displayFlg) return;
  const PieceCode tapped = PieceCode::of(xybn);
  // In the saved form all the pieces of a hand have one code, so the code alone does not tell them apart.
  if (xybn == selectionXybn && kind == selectionKomaKindNumber) {
    backKoma();
  } else if (tapped.gote != tebanFlg) {
    // `tebanFlg` is true for the attacker and `gote` for the defender, so unequal values mean a
    // piece of the side to move. In `isPlaceKoma` equal values mean a capture.
    select(screen_.ks[komaNumber]);
  } else if (isPlaceKoma(tapped.file, tapped.rank)) {
    placeKoma(tapped.file, tapped.rank);
  }
}

void SakuiMgr::onShogibanClick(double x, double y) {
  // Files count leftwards: a tap 2.5 pitches from the right edge gives 2 + 1, file 3. A tap 0.3
  // beyond the edge gives file 0 and is refused; a bare cast would round it to file 1.
  const int file = static_cast<int>(std::floor((kGridRight - x) / kGridPitch.x)) + 1;
  const int rank = static_cast<int>(std::floor((y - kGridTop) / kGridPitch.y)) + 1;
  if (isPlaceKoma(file, rank)) placeKoma(file, rank);
}

void SakuiMgr::select(KomaAllForSakuiMc& piece) {
  screen_.selection_mc.setLocation(piece.xybn, piece.komaNumber);
  selectionXybn = piece.xybn;
  selectionKomaNumber = piece.komaNumber;
  selectionKomaKindNumber = piece.komaKindNumber;
  selectionKoma = oldSelectionKoma = &piece;
  komaSelectionFlg = true;
  shogibanMc->lightMovable(piece);
}

void SakuiMgr::backKoma() {
  selectionXybn.clear();
  selectionKomaNumber = 0;
  komaSelectionFlg = false;
  screen_.selection_mc.unDisplay();
  screen_.shogiban_sakui_mc.formatMs();
}

bool SakuiMgr::isPlaceKoma(int file, int rank) const {
  // The flag is tested first because `backKoma` does not clear `selectionKoma`.
  if (!komaSelectionFlg || screen_.nari_alert_mc.displayFlg) return false;
  if (!isSquare(file, rank) || !selectionKoma->isMovable(file, rank)) return false;
  const KomaAllForSakuiMc* occupant = pieceAt(screen_.ks, file, rank);
  // A drop needs an empty square, and a king that waits among the hand pieces cannot be dropped.
  if (selectionKoma->code().inHand()) return !occupant && selectionKomaKindNumber < SolvaneConst::KOMA_KIND_GYOKU;
  return !occupant || occupant->code().gote == tebanFlg;
}

void SakuiMgr::placeKoma(int file, int rank) {
  tmpCsv = getNowCsv();
  selectionX = file;
  selectionY = rank;
  // The captured piece leaves before the mover arrives; afterwards two pieces would share the
  // square and `pieceAt` could return either.
  if (KomaAllForSakuiMc* captured = pieceAt(screen_.ks, file, rank)) captured->moveKomadai(tebanFlg);
  selectionKoma->place(file, rank);
  screen_.selection_mc.setLocationXy(file, rank);
  tellMochigoma();
  naruFlg = false;

  // The piece already has its new code, so the origin is known only from `selectionXybn`.
  if (!mayPromote(selectionXybn, selectionKomaKindNumber, rank)) {
    placeKomaAfter();
  } else if (selectionKoma->isNotProgress(rank)) {
    // A piece that could not move on from this rank promotes without a question.
    shogibanMc->onBtnNari();
  } else {
    screen_.nari_alert_mc.display(rank < kMiddleRank);
  }
}

void SakuiMgr::nari() {
  selectionKoma->naru();
  naruFlg = true;
  placeKomaAfter();
}

void SakuiMgr::funari() {
  naruFlg = false;
  placeKomaAfter();
}

Xyxyn SakuiMgr::getAnsInfo() const {
  const Xy origin(selectionXybn);
  // A hand piece is written by its kind, since the code it was selected with does not tell the
  // kind.
  return {origin.isInHand() ? Xy::hand(selectionKomaKindNumber) : origin, Xy::at(selectionX, selectionY),
          naruFlg ? ShogiConst::ACTION_NARI : ShogiConst::ACTION_FUNARI};
}

/// The marker stays on the target, as the mark of the last move.
void SakuiMgr::placeKomaAfter() {
  // Read before the selection is cleared below, as the move needs its origin.
  const Xyxyn move = getAnsInfo();
  append(move);
  komaSelectionFlg = false;
  selectionXybn.clear();

  if (Clip* alert = refusal()) {
    screen_.playAlert(*alert);
    takeBack();
  } else {
    screen_.exeProgressDecide(progress, move);
  }
}

Clip* SakuiMgr::refusal() const {
  // `append` has already passed the turn, so true here means that the defender has just moved.
  // After the first move of a line it is false, and the attacker's tests below apply.
  if (tebanFlg) return isOute() ? &screen_.alert_not_check_mc : nullptr;
  if (!isOute()) return &screen_.alert_check_mc;
  return mineKingOute() ? &screen_.alert_houchi_mc : nullptr;
}

bool SakuiMgr::isOute() const {
  const PieceCode king = screen_.ks[kDefendersKing].code();
  // Works on the clips, which already stand as after the move. Pieces in hand give no check.
  return std::ranges::any_of(screen_.ks, [&king](const KomaAllForSakuiMc& piece) {
    return !piece.code().gote && !piece.code().inHand() && piece.isMovable(king.file, king.rank);
  });
}

bool SakuiMgr::mineKingOute() const {
  const auto ban = ShogiUtil::getBanByCsvAndTc(csv, ShogiConst::TURN_CODE_SENTE);
  return ban && ban->isCheckByB(ShogiConst::KOMA_SENTE);
}

/// Leaves the piece selected, so that another target can be tried at once.
void SakuiMgr::takeBack() {
  // The step back returns the turn and empties the selection. The tap repeated at the end
  // therefore selects the piece again instead of dropping it.
  playBack(progress - 1);
  naruFlg = false;
  shogibanMc->onBtnNariCancel();
  oldSelectionKoma->onBtnClick();
}

void SakuiMgr::append(Xyxyn move) {
  // `turnCode` is still the mover's here; `setPly` changes it afterwards.
  csvs.push_back(ShogiUtil::getAfterCsvByCsvAndBAndXyxyn(csv, ShogiUtil::getBByTc(turnCode), move));
  ansproHands.push_back(move);
  setPly(progress + 1);
}

void SakuiMgr::playNext(Xyxyn move, int ply) {
  playBack(ply - 1);
  append(move);
}

void SakuiMgr::playBack(int ply) {
  // The upper bound matters: a higher ply would make `setPly` fill the lists with blank entries.
  // Going forward takes a move, through `playNext`.
  setPly(std::clamp(ply, 0, progress));
  backKoma();
}

void SakuiMgr::setPly(int ply) {
  progress = ply;
  ansproHands.resize(ply);
  // Ply 3 keeps three moves and four positions, the last being the one shown, with the defender to
  // move.
  csvs.resize(ply + 1);
  csv = csvs.back();
  tebanFlg = ply % 2 == 0;
  turnCode = tebanFlg ? ShogiConst::TURN_CODE_SENTE : ShogiConst::TURN_CODE_GOTE;
}

std::string SakuiMgr::getAnsProHandString2() const {
  std::string line;
  for (Xyxyn move : ansproHands) line += move.str() + "_";
  return line;
}

std::string SakuiMgr::getNowCsv() const { return positionOf(screen_.ks); }

void SakuiMgr::tellMochigoma() {
  countHands(screen_.ks, screen_.sentePos, screen_.gotePos);
  screen_.tellMochigoma();
}

}  // namespace solvane

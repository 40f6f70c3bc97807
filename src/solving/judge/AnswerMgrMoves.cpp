/*
 * Turns taps into a finished move. One tap selects a piece and a second names its square; the
 * piece is then placed, and promotion is skipped, forced or asked about. Each way ends in
 * placeKomaAfter, which writes the move as text in the form of the stored plies and passes it to
 * judgeAnswer.
 */
#include <cmath>

#include "shell/Solvane.h"
#include "shell/SolvaneUtil.h"
#include "shell/board/PieceSet.h"
#include "solving/board/KomaAllMc.h"
#include "solving/board/SelectionMc.h"
#include "solving/board/ShogibanMc.h"
#include "solving/judge/AnswerMgr.h"
#include "solving/prompts/EffectNariMc.h"
#include "solving/prompts/NariAlertMc.h"

namespace solvane {

using namespace SolvaneConst;

namespace {

constexpr int kTouchesToTakeBack = 2;
constexpr int kDesignWithEffects = 1;

bool isOnBoard(int file, int rank) { return file >= 1 && file <= kBoardSide && rank >= 1 && rank <= kBoardSide; }

}  // namespace

void AnswerMgr::onKomaClick(const std::string& xybn, int komaNumber, int kind) {
  if (root_.nari_alert_mc.displayFlg) return;
  const PieceCode tapped = PieceCode::of(xybn);
  // In the saved form all the pieces of a hand have one code, so the code alone does not tell them apart.
  if (xybn == selectionXybn && kind == selectionKomaKindNumber) {
    backKoma();
  } else if (tebanFlg && !tapped.gote) {
    // Own pieces are tested before squares, so a tap on another one changes the selection. A tap
    // on a defender's piece falls through to the last branch and becomes a capture.
    select(xybn, komaNumber, kind);
  } else if (isPlaceKoma(tapped.file, tapped.rank)) {
    placeKoma(tapped.file, tapped.rank);
  }
}

void AnswerMgr::select(const std::string& xybn, int komaNumber, int kind) {
  root_.selection_mc.setLocation(xybn, komaNumber);
  selectionXybn = xybn;
  selectionKomaNumber = komaNumber;
  selectionKomaKindNumber = kind;
  komaSelectionFlg = true;
  // oldSelectionKoma outlives the move, because takeBack presses that piece again.
  selectionKoma = oldSelectionKoma = &root_.kma[komaNumber];
  shogibanMc->lightMovable(*selectionKoma);
}

void AnswerMgr::onShogibanClick(double x, double y) {
  const bool waiting = gyokukataCounter != 0 || collectCounter != 0;
  // During a delay the first tap only counts, since placeKomaAfter has ended the selection and
  // isPlaceKoma refuses. judgeAnswer sets the count back to 0 for each move.
  if (waiting && root_.usesDoubleTouch() && ++doubletouch == kTouchesToTakeBack) return takeBackByDoubleTouch();

  // Files count from the right, so a smaller x gives a higher file. Rounding down matters at the
  // edge: half a square outside gives -0.5, then -1, then file 0, which isOnBoard refuses, where a
  // plain cast would give file 1.
  const int file = static_cast<int>(std::floor((BAN_START_X + KOMADX - x) / KOMADX)) + 1;
  const int rank = static_cast<int>(std::floor((y - BAN_START_Y) / KOMADY)) + 1;
  if (isPlaceKoma(file, rank)) placeKoma(file, rank);
}

void AnswerMgr::backKoma() {
  selectionXybn.clear();
  selectionKomaNumber = 0;
  komaSelectionFlg = false;
  root_.selection_mc.unDisplay();
  root_.shogiban_mc.formatMs();
}

bool AnswerMgr::canGo(const KomaAllMc& piece, int file, int rank) const {
  if (!isOnBoard(file, rank) || !piece.isMovable(file, rank)) return false;
  return piece.code().inHand() ? !root_.isExistAnyKoma(file, rank) : !isExistSenteKoma(file, rank);
}

bool AnswerMgr::isPlaceKoma(int file, int rank) const {
  return komaSelectionFlg && !root_.nari_alert_mc.displayFlg && canGo(*selectionKoma, file, rank);
}

void AnswerMgr::placeKoma(int file, int rank) {
  root_.alert_check_mc.show(1);  // what the next move brings would lie under it
  // Taken before any piece moves, since it has to hold the position before this move.
  tmpCsv = getNowCsv();
  selectionX = file;
  selectionY = rank;
  // The captured piece leaves first; with two pieces on one square, getKoma could return the wrong
  // one.
  if (isExistGoteKoma(file, rank)) getKoma(file, rank)->moveSenteKomadai();
  selectionKoma->place(file, rank);
  root_.selection_mc.setLocationXy(file, rank);
  tellMochigoma();
  shogibanMc->formatMs();

  // Judged by where the piece came from, so selectionXybn has to last until placeKomaAfter. A move
  // that may not promote leaves naruFlg as it is and relies on the reset made by the reply,
  // takeBack or valueFormat.
  if (!mayPromote(selectionXybn, selectionKomaKindNumber, rank)) {
    placeKomaAfter();
  } else if (selectionKoma->isNotProgress(rank)) {
    shogibanMc->onBtnNari();
  } else {
    root_.nari_alert_mc.display(rank < kMiddleRank);
  }
}

void AnswerMgr::nari() {
  selectionKoma->naru();
  naruFlg = true;
  playPieceEffect();
  placeKomaAfter();
}

void AnswerMgr::funari() {
  naruFlg = false;
  placeKomaAfter();
}

void AnswerMgr::playPieceEffect() {
  if (designCode == kDesignWithEffects) root_.effect_nari_mc.effectPlay(*selectionKoma);
}

void AnswerMgr::placeKomaAfter() {
  const PieceCode origin = PieceCode::of(selectionXybn);
  ansInfo.clear();
  // A move from file 7, rank 7 to file 7, rank 6 gives 7776 and then the promotion mark. A drop
  // has the kind of piece in place of the rank it came from.
  for (const int digit :
       {origin.file, origin.inHand() ? selectionKomaKindNumber : origin.rank, selectionX, selectionY}) {
    ansInfo += std::to_string(digit);
  }
  ansInfo += naruFlg ? ANS_NARI : ANS_FUNARI;

  tebanFlg = komaSelectionFlg = false;
  selectionXybn.clear();
  ++progress;
  ansproHands.push_back(ansInfo);
  judgeAnswer();
}

KomaAllMc* AnswerMgr::getKoma(int file, int rank) const { return pieceAt(root_.kma, file, rank); }

bool AnswerMgr::isExistSenteKoma(int file, int rank) const {
  const KomaAllMc* piece = getKoma(file, rank);
  return piece && !piece->code().gote;
}

bool AnswerMgr::isExistGoteKoma(int file, int rank) const {
  const KomaAllMc* piece = getKoma(file, rank);
  return piece && piece->code().gote;
}

std::string AnswerMgr::getNowCsv() const { return positionOf(root_.kma); }

void AnswerMgr::tellMochigoma() {
  countHands(root_.kma, root_.sentePos, root_.gotePos);
  root_.tellMochigoma();
}

}  // namespace solvane

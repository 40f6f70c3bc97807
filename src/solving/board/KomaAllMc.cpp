/*
 * Ties the general movable piece to the solving board. The base class is given the solving layout,
 * and its questions and events go on to the root: presses to the board, blocked paths to the piece
 * search, captured pieces to the hand count.
 */
#include "solving/board/KomaAllMc.h"

#include "shell/Solvane.h"
#include "shell/SolvaneUtil.h"
#include "solving/board/ShogibanMc.h"
#include "solving/board/SolvingLayout.h"

namespace solvane {
namespace {

Rect placeOf(std::string_view pieceCode, int kind) { return kSolvingLayout.placeOf(PieceCode::of(pieceCode), kind); }

}  // namespace

KomaAllMc::KomaAllMc(Seat seat) : MovablePiece(seat, kSolvingLayout) {}

double KomaAllMc::getX(int number, std::string_view pieceCode) {
  return placeOf(pieceCode, SolvaneUtil::getKomaKindFromKomaNumber(number)).x;
}

// No piece number is given, so the pawn's kind stands in for it.
double KomaAllMc::getY(std::string_view pieceCode) { return placeOf(pieceCode, SolvaneConst::KOMA_KIND_FU).y; }

void KomaAllMc::move(std::string_view xyxyn, bool sente) {
  // Characters 2 and 3 are the target square and character 4 the promotion mark. A piece that is
  // already promoted stays so without the mark.
  const bool promoted = xyxyn[4] == SolvaneConst::ANS_NARI || code().promoted;
  setLocationFromXybn(PieceCode{xyxyn[2] - '0', xyxyn[3] - '0', !sente, promoted}.text());
}

void KomaAllMc::addAnswerListener() {
  onPress([this] { onBtnClick(); });
}

void KomaAllMc::onBtnClick() { root().shogiban_mc.onKomaClick(xybn, komaNumber, komaKindNumber); }

bool KomaAllMc::isBlockedTo(int file, int rank) const { return root().isKomaExistBetween(xybn, file, rank); }

void KomaAllMc::enteredHand() { root().addMochigoma(komaKindNumber, xybn); }

}  // namespace solvane

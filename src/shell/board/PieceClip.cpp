/*
 * Keeps a piece's code, place and picture in step. Placements go through setLocationFromXybn:
 * place and moveKomadai only build a code for it, and it stores the code, moves the clip, redraws
 * through doN and reports a piece that came into a hand. naru changes the code and the picture but
 * not the place.
 */
#include "shell/board/PieceClip.h"

#include "art/Pieces.h"
#include "shell/Solvane.h"
#include "shell/SolvaneUtil.h"
#include "stage/Picture.h"

namespace solvane {

void drawPieceFrame(Picture& picture, Rect square, int frame) {
  picture.touchArea(square);
  art::drawPiece(picture, square, frame);
}

PieceClip::PieceClip(Seat seat, const BoardLayout& layout)
    : AppClip(seat, drawPieceFrame),
      komaNumber(numberInName()),
      komaKindNumber(SolvaneUtil::getKomaKindFromKomaNumber(komaNumber)),
      layout_(layout) {
  resize(layout.pitch.x, layout.pitch.y);
  x = kOffStageX;
}

bool PieceClip::standsOn(int file, int rank) const {
  const char* digits = xybn.c_str();
  // The digits rule out most squares before anything is parsed. For an empty code the first
  // character is the terminator, which matches no file, so the second is not read.
  return digits[0] - '0' == file && digits[1] - '0' == rank && code().standsOn(file, rank);
}

void PieceClip::setLocationFromXybn(std::string_view newCode) {
  if (newCode.empty()) return;
  xybn = std::string(newCode);
  moveTo(layout_.placeOf(code(), komaKindNumber).origin());
  doN();
  // Comes last, so that an override finds the new code and place already set.
  if (code().inHand()) enteredHand();
}

void PieceClip::place(int file, int rank) {
  setLocationFromXybn(PieceCode{file, rank, code().gote, code().promoted}.text());
}

// In a hand the second digit carries the kind instead of a rank.
void PieceClip::moveKomadai(bool toSente) { setLocationFromXybn(PieceCode{0, komaKindNumber, !toSente, false}.text()); }

void PieceClip::naru() {
  PieceCode promoted = code();
  promoted.promoted = true;
  xybn = promoted.text();
  doN();
}

void PieceClip::doN() {
  // A gold or a king has no other side to show, whatever its code says.
  PieceCode shown = code();
  shown.promoted = shown.promoted && SolvaneUtil::isNarikomaKind(komaKindNumber);
  show(SolvaneUtil::getKomaFrameFromXybn(komaNumber, shown.text(), root().configDesignCode));
}

void PieceClip::followDesign() {
  if (!xybn.empty()) doN();
}

}  // namespace solvane

/*
 * Places the pieces and the selection marker of the editor and the creation detail. Presses on
 * editor pieces and on the marker go to ShogibanCreateMc, which owns the selection; detail pieces
 * get no press handler here. Pieces of both boards report to the screen's tally when they enter a
 * hand.
 */
#include "create/editor/CreatePieces.h"

#include "art/Boards.h"
#include "create/CreateMc.h"
#include "create/editor/ShogibanCreateMc.h"
#include "shell/SolvaneUtil.h"
#include "stage/Picture.h"

namespace solvane {
namespace {

constexpr double kMarkerAwayX = 600;
// The marker's origin lies a little below the middle of its square.
constexpr double kMarkerDropOnBoard = 5.2;
constexpr double kMarkerDropInHand = 6;

}  // namespace

CreatePiece::CreatePiece(Seat seat, CreateMc& screen, const BoardLayout& boardLayout)
    : PieceClip(seat, boardLayout), screen_(screen) {
  xybn = PieceCode{}.text();
}

void CreatePiece::enteredHand() { screen_.addMochigoma(komaKindNumber, xybn); }

KomaAllForCreateMc::KomaAllForCreateMc(Seat seat, CreateMc& screen) : CreatePiece(seat, screen, kEditorLayout) {
  // The members are read at the press, so the board receives the code that the piece has by then,
  // not the one it was built with.
  onPress([this, &screen] { screen.shogiban_create_mc.onKomaClick(xybn, komaNumber, komaKindNumber); });
}

KomaAllForCreateDetailMc::KomaAllForCreateDetailMc(Seat seat, CreateMc& screen)
    : CreatePiece(seat, screen, detailLayout(0)) {
  passive = true;
}

void KomaAllForCreateDetailMc::setLocationFromXybn(std::string_view newCode) {
  CreatePiece::setLocationFromXybn(newCode);
  // The layout was built with a drop of 0, so the shift is added after each placement. An empty
  // code gets none.
  if (hoseiFlg && !newCode.empty()) y += kDetailHosei;
}

SelectionCreateMc::SelectionCreateMc(Seat seat, CreateMc& screen) : Clip(seat) {
  setArt([](Picture& picture, Rect, int) {
    // Drawn 5.2 above the origin, which setLocation puts 5.2 below the middle of a board square,
    // so the two cancel out. In a hand the 6 leaves the frame 0.8 low.
    art::drawSelectedSquare(picture,
                            Rect::around({0, -kMarkerDropOnBoard}, kEditorLayout.pitch.x, kEditorLayout.pitch.y));
  });
  onClick([&screen] { screen.shogiban_create_mc.backKoma(); });
  unDisplay();
}

void SelectionCreateMc::setLocation(std::string_view xybn, int komaNumber) {
  const PieceCode code = PieceCode::of(xybn);
  const Rect square = kEditorLayout.placeOf(code, SolvaneUtil::getKomaKindFromKomaNumber(komaNumber));
  moveTo(square.center() + Point{0, code.inHand() ? kMarkerDropInHand : kMarkerDropOnBoard});
}

void SelectionCreateMc::unDisplay() { x = kMarkerAwayX; }

}  // namespace solvane

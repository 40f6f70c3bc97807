/*
 * Gives the pieces, the selection marker and the promotion prompt their behaviour on this screen.
 * They decide little themselves: a tapped piece passes its code, number and kind to the board, and
 * the prompt's three buttons call the board too. The marker is moved by the manager and by the
 * screen's steps, and a click on it drops the selection. To learn whether its way is blocked, a
 * piece asks the screen, which knows all the others.
 */
#include "create/sakui/SakuiPieces.h"

#include "art/Boards.h"
#include "create/sakui/SakuiLayout.h"
#include "create/sakui/SakuiMc.h"
#include "create/sakui/ShogibanSakuiMc.h"
#include "shell/SolvaneUtil.h"

namespace solvane {
namespace {

// The marker is placed by a point near its centre.
constexpr Point kMarkOnSquare{23, 29};
// One unit lower than on a square.
constexpr Point kMarkInHand{23, 30};
constexpr double kMarkHiddenX = 6000;

// With the screen's origin added, the prompt lies at x 11.9 and at y 520.15 or 228.15 on the
// stage.
constexpr Point kPromptLow{-562.15, 280};
constexpr Point kPromptHigh{-562.15, -12};

void drawMark(Picture& picture, Rect, int) {
  // Drawn from (-23, -29), so that adding `kMarkOnSquare` to a square's corner puts the frame
  // exactly on that square.
  art::drawSelectedSquare(picture, {-kMarkOnSquare.x, -kMarkOnSquare.y, kSakuiLayout.pitch.x, kSakuiLayout.pitch.y});
}

struct BtnNariForSakuiMc : PromotionPrompt::Choice {
  BtnNariForSakuiMc(Seat seat, ShogibanSakuiMc& board) : Choice(seat, Promote, [&board] { board.onBtnNari(); }) {}
};

struct BtnFuNariForSakuiMc : PromotionPrompt::Choice {
  BtnFuNariForSakuiMc(Seat seat, ShogibanSakuiMc& board) : Choice(seat, Decline, [&board] { board.onBtnFuNari(); }) {}
};

struct BtnNariCancelForSakuiMc : PromotionPrompt::Choice {
  BtnNariCancelForSakuiMc(Seat seat, ShogibanSakuiMc& board)
      : Choice(seat, Cancel, [&board] { board.onBtnNariCancel(); }) {}
};

}  // namespace

KomaAllForSakuiMc::KomaAllForSakuiMc(Seat seat, SakuiMc& screen) : MovablePiece(seat, kSakuiLayout), screen_(screen) {
  // Gives the piece a well-formed code before the first position is laid out.
  xybn = PieceCode{}.text();
  addAnswerListener();
}

void KomaAllForSakuiMc::addAnswerListener() {
  onPress([this] { onBtnClick(); });
}

void KomaAllForSakuiMc::onBtnClick() { screen_.shogiban_sakui_mc.onKomaClick(xybn, komaNumber, komaKindNumber); }

bool KomaAllForSakuiMc::isBlockedTo(int file, int rank) const { return screen_.isKomaExistBetween(xybn, file, rank); }

void KomaAllForSakuiMc::enteredHand() { screen_.addMochigoma(komaKindNumber, xybn); }

SelectionSakuiMc::SelectionSakuiMc(Seat seat, SakuiMc& screen) : Clip(seat, drawMark) {
  unDisplay();
  onClick([&screen] {
    // The move that waits at the prompt still needs to know where it came from.
    if (!screen.nari_alert_mc.displayFlg) screen.shogiban_sakui_mc.answerMgr.backKoma();
  });
}

void SelectionSakuiMc::setLocation(std::string_view xybn, int komaNumber) {
  const PieceCode code = PieceCode::of(xybn);
  // A hand code names no square, so the kind is needed to find the slot.
  const Rect place = kSakuiLayout.placeOf(code, SolvaneUtil::getKomaKindFromKomaNumber(komaNumber));
  moveTo(place.origin() + (code.inHand() ? kMarkInHand : kMarkOnSquare));
}

void SelectionSakuiMc::setLocationXy(int file, int rank) {
  moveTo(kSakuiLayout.square(file, rank).origin() + kMarkOnSquare);
}

// The clip is moved far to the side and not hidden, so setting a location is enough to bring it
// back.
void SelectionSakuiMc::unDisplay() { x = kMarkHiddenX; }

NariAlertForSakuiMc::NariAlertForSakuiMc(Seat seat, SakuiMc& screen) : PromotionPrompt(seat), screen_(screen) {
  addChoice<BtnNariForSakuiMc>("btn_nari_mc", screen.shogiban_sakui_mc);
  addChoice<BtnFuNariForSakuiMc>("btn_funari_mc", screen.shogiban_sakui_mc);
  addChoice<BtnNariCancelForSakuiMc>("btn_nari_cancel_mc", screen.shogiban_sakui_mc);
}

void NariAlertForSakuiMc::display(bool upperHalf) {
  // A move to rank 3 puts the prompt low and one to rank 5 puts it high, away from the target's
  // half. The selected piece is still the one just placed.
  displayAt(upperHalf ? kPromptLow : kPromptHigh, screen_.shogiban_sakui_mc.answerMgr.selectionKoma);
}

}  // namespace solvane

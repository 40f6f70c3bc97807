/*
 * Supplies the solving board's promotion prompt with its three answers and its two places. A press
 * goes straight to the board, which is looked up through the root at that moment.
 */
#include "solving/prompts/NariAlertMc.h"

#include "shell/Solvane.h"
#include "solving/board/KomaAllMc.h"
#include "solving/board/ShogibanMc.h"

namespace solvane {
namespace {

// Points are the prompt's origin: a move into the upper half puts it at y 480, any other at y 200.
constexpr Point kLowPlace{15, 480};
constexpr Point kHighPlace{15, 200};

struct BtnNariMc : PromotionPrompt::Choice {
  BtnNariMc(Seat seat, Solvane& root) : Choice(seat, Promote, [&root] { root.shogiban_mc.onBtnNari(); }) {}
};

struct BtnFuNariMc : PromotionPrompt::Choice {
  BtnFuNariMc(Seat seat, Solvane& root) : Choice(seat, Decline, [&root] { root.shogiban_mc.onBtnFuNari(); }) {}
};

struct BtnNariCancelMc : PromotionPrompt::Choice {
  BtnNariCancelMc(Seat seat, Solvane& root) : Choice(seat, Cancel, [&root] { root.shogiban_mc.onBtnNariCancel(); }) {}
};

}  // namespace

NariAlertMc::NariAlertMc(Seat seat) : PromotionPrompt(seat) {
  addChoice<BtnNariMc>("btn_nari_mc", root());
  addChoice<BtnFuNariMc>("btn_funari_mc", root());
  addChoice<BtnNariCancelMc>("btn_nari_cancel_mc", root());
}

void NariAlertMc::display(bool upperHalf) {
  // The selected piece is read from the board's answer manager, so it must be set before the
  // prompt is shown.
  displayAt(upperHalf ? kLowPlace : kHighPlace, root().shogiban_mc.answerMgr.selectionKoma);
}

}  // namespace solvane

/*
 * Gives the ways off the solving board one shared exit, goBackFromBoard, which picks the
 * destination.
 */
#include "solving/leave/BackButtons.h"

#include "shell/Solvane.h"
#include "solving/leave/ConfirmWorkBackMc.h"
#include "solving/result/CollectMc.h"

namespace solvane {

// Returns false when it stays, so that the confirm dialog can remain open. The loading flag counts
// only outside a festival.
bool goBackFromBoard(Solvane& root) {
  if (!root.festivalPlayFlg && root.collect_mc.loadingFlg) return false;
  root.festivalPlayFlg ? root.onBtnBackFestivalDetail() : root.onBtnBacklist();
  return true;
}

BtnBackMc::BtnBackMc(Seat seat)
    : Button(seat, art::bare(art::Icon::Back), [&root = rootOf(seat.parent)] { root.confirm_work_back_mc.display(); }) {
}

BtnBacklistMc::BtnBacklistMc(Seat seat, art::ButtonLook look)
    : Button(seat, std::move(look), [&root = rootOf(seat.parent)] { goBackFromBoard(root); }) {}

BackButtonHolder::BackButtonHolder(Seat seat) : Clip(seat) {
  // Both buttons fill the same box on different frames, so the holder's frame decides whether
  // leaving asks first.
  add<BtnBackMc>({"btn_back_mc", box(), {Solvane::BackAfterAsking}});
  add<BtnBacklistMc>({"btn_backlist_mc", box(), {Solvane::BackAtOnce}});
}

}  // namespace solvane

#include "solving/leave/ConfirmWorkBackMc.h"

#include "art/Panels.h"
#include "solving/leave/BackButtons.h"

namespace solvane {

ConfirmWorkBackMc::ConfirmWorkBackMc(Seat seat)
    : ConfirmDialog(seat, {.title = "作品を閉じる",
                           .message = "この作品を閉じて戻りますか？\r途中までの手順は残りません。",
                           .yes = "戻る",
                           .no = "続ける"}) {
  add<BtnCloseMc>({"btn_close_mc", art::closeBoxOf(kPanel), {Shown}}, *this);
}

void ConfirmWorkBackMc::onYes() {
  if (goBackFromBoard(root())) unDisplay();
}

}  // namespace solvane

/*
 * Shows the notice that coins are short, with a button to close it and one that leads to more
 * coins. The second calls onGetCoinRoot, which opens the coin window held inside the alert itself.
 */
#include "shell/coins/AlertNoCoinMc.h"

#include "art/Panels.h"
#include "shell/coins/CoinButtons.h"
#include "shell/coins/CoinWindowMc.h"
#include "shell/common/ConfirmDialog.h"

namespace solvane {
namespace {

void drawAlert(Picture& picture, Rect) {
  art::drawScrim(picture);
  art::drawPanel(picture, ConfirmDialog::kPanel, "コインが足りません");
  picture.text("この操作には詰コインが必要です。\rコインを集めてから、もう一度どうぞ。", ConfirmDialog::kMessage,
               art::kBody.centered().middle());
}

}  // namespace

AlertNoCoinMc::AlertNoCoinMc(Seat seat)
    : Popup(seat, art::onFrames({Shown}, drawAlert)), coin_window_mc(addControls()) {}

CoinWindowMc& AlertNoCoinMc::addControls() {
  add<BtnCloseMc>({"btn_close_mc", art::closeBoxOf(ConfirmDialog::kPanel), {Shown}}, *this);
  add<BtnGetCoinRootMc>({"btn_get_coin_root_mc", {140, 430, 200, 48}, {Shown}}, *this);
  return add<CoinWindowMc>({"coin_window_mc", kStageRect, {Shown}});
}

void AlertNoCoinMc::onGetCoinRoot() { coin_window_mc.display(); }

}  // namespace solvane

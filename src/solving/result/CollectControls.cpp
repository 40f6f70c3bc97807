/*
 * Implements the rating stars, the send button and the share button of the result panel.
 */
#include "solving/result/CollectControls.h"

#include "art/Panels.h"
#include "shell/Solvane.h"
#include "solving/result/CollectMc.h"

namespace solvane {

void EstimateStrMc::draw(Picture& picture, Rect area, int frame) {
  constexpr double kSize = 40;
  // The whole area takes the touch, not just the 40 wide icon, lit or unlit.
  picture.touchArea(area);
  if (frame == Lit) {
    art::drawIcon(picture, art::Icon::Star, area.center(), art::kGold, kSize);
  } else {
    art::drawIcon(picture, art::Icon::StarOutline, area.center(), art::kSoft.faded(0.5), kSize);
  }
}

BtnSendMc::BtnSendMc(Seat seat, CollectMc& panel) : Button(seat, art::primary("評価を送る"), nullptr), panel_(panel) {}

void BtnSendMc::display() {
  displayFlg = true;
  show(Enabled);
}

void BtnSendMc::unDisplay() {
  displayFlg = false;
  show(Disabled);
}

// The flag is tested at each press, so a listener that is still attached does nothing after
// `unDisplay`.
void BtnSendMc::addListener() {
  onPress([this] {
    if (displayFlg) panel_.onBtnSend();
  });
}

// The root comes from the seat's parent because this button is not yet constructed here.
// `tweetStr` is read at the press, so the latest text is shared.
TwitterMc::TwitterMc(Seat seat)
    : Button(seat, art::secondary("シェア", art::Icon::Link),
             [this, &root = rootOf(seat.parent)] { root.openPage(root.settings.shareUrl(tweetStr)); }) {}

}  // namespace solvane

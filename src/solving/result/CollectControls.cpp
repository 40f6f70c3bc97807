#include "solving/result/CollectControls.h"

#include "art/Panels.h"
#include "shell/Solvane.h"
#include "solving/result/CollectMc.h"

namespace solvane {
namespace {

void drawStar(Picture& picture, Rect box, int frame) {
  constexpr double kSize = 40;
  picture.touchArea(box);
  if (frame == EstimateStrMc::Lit) {
    art::drawIcon(picture, art::Icon::Star, box.center(), art::kGold, kSize);
  } else {
    art::drawIcon(picture, art::Icon::StarOutline, box.center(), art::kSoft.faded(0.5), kSize);
  }
}

}  // namespace

EstimateStrMc::EstimateStrMc(Seat seat, CollectMc& panel)
    : Button(seat, drawStar, [this, &panel] { panel.setEstimate(numberInName()); }) {}

BtnSendMc::BtnSendMc(Seat seat, CollectMc& panel) : Button(seat, art::primary("評価を送る"), nullptr), panel_(panel) {}

void BtnSendMc::display() {
  displayFlg = true;
  show(Enabled);
}

void BtnSendMc::unDisplay() {
  displayFlg = false;
  show(Disabled);
}

void BtnSendMc::addListener() {
  onPress([this] {
    if (displayFlg) panel_.onBtnSend();
  });
}

TwitterMc::TwitterMc(Seat seat)
    : Button(seat, art::secondary("シェア", art::Icon::Link),
             [this, &root = rootOf(seat.parent)] { root.openPage(root.settings.shareUrl(tweetStr)); }) {}

}  // namespace solvane

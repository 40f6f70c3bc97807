/*
 * Shows the choice that the light assist gives after a wrong check: take one move back or start
 * again. The panel has a plain screen with a fixed text and another with the stored explanation,
 * and both move to where they hide the fewest pieces and arrows. Either button closes the panel
 * before the judge changes the board.
 */
#include "solving/light/UnCorrectLightMc.h"

#include "art/Button.h"
#include "shell/Solvane.h"
#include "solving/board/ShogibanMc.h"
#include "solving/prompts/ClearPlace.h"
#include "solving/prompts/WrongMovePanel.h"

namespace solvane {
namespace {

using namespace WrongMovePanel;

// One button width and a gap of 8 to the left of the main button.
constexpr Rect kStartButton = kTall.mainButton.moved(-kTall.mainButton.w - 8, 0);
constexpr auto kOffer = "この手は正解ではありません。\rライトが点いているので、一手戻して考え直せます。";

struct BtnPreMc : art::Button {
  BtnPreMc(Seat seat, UnCorrectLightMc& panel)
      : Button(seat, art::primary("一手戻す", art::Icon::Undo), [&panel] { panel.onPre(); }) {}
};

struct BtnStartMc : art::Button {
  BtnStartMc(Seat seat, UnCorrectLightMc& panel)
      : Button(seat, art::secondary("最初から", art::Icon::First), [&panel] { panel.onStart(); }) {}
};

void drawOffer(Picture& picture, Rect, int frame) {
  if (frame == Screen::Hidden) return;
  draw(picture, kTall);
  // The explained screen leaves this area to descriptionTxt, which appears only there.
  if (frame == Screen::Shown) picture.text(kOffer, kTall.text, kExplanation.wrapped());
}

}  // namespace

UnCorrectLightMc::UnCorrectLightMc(Seat seat)
    : Popup(seat, drawOffer),
      descriptionTxt(add<ScrollText>({"descriptionTxt", kTall.text, {kExplained}}, kExplanation)) {
  add<BtnPreMc>({"btn_pre_mc", kTall.mainButton, Frames::from(Shown)}, *this);
  add<BtnStartMc>({"btn_start_mc", kStartButton, Frames::from(Shown)}, *this);
}

void UnCorrectLightMc::display() {
  Popup::display();
  y = clearShift(root(), kTall.panel);
}

void UnCorrectLightMc::displayDescription(std::string_view explanation) {
  showScreen(kExplained);
  // The arrows count as things to keep clear of, so doUnCollect places them before it opens this
  // panel.
  y = clearShift(root(), kTall.panel);
  descriptionTxt.setText(explanation);
}

void UnCorrectLightMc::onPre() {
  unDisplay();
  root().shogiban_mc.answerMgr.pre();
}

void UnCorrectLightMc::onStart() {
  unDisplay();
  root().shogiban_mc.answerMgr.unCollectAfter();
}

}  // namespace solvane

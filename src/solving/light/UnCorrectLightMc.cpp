#include "solving/light/UnCorrectLightMc.h"

#include "art/Button.h"
#include "shell/Solvane.h"
#include "solving/board/ShogibanMc.h"
#include "solving/prompts/WrongMovePanel.h"

namespace solvane {
namespace {

using namespace WrongMovePanel;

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
  if (frame == Screen::Shown) {
    picture.text("この手は正解ではありません。\rライトが点灯しているので、\r一手だけ戻して考え直せます。",
                 textBox(kTall), art::kBody.middle());
  }
}

}  // namespace

UnCorrectLightMc::UnCorrectLightMc(Seat seat)
    : Popup(seat, drawOffer),
      descriptionTxt(add<ScrollText>({"descriptionTxt", textBox(kTall), {kExplained}}, art::kBody.spaced(1.45))) {
  add<BtnPreMc>({"btn_pre_mc", buttonBox(kTall, 1), Frames::from(Shown)}, *this);
  add<BtnStartMc>({"btn_start_mc", buttonBox(kTall, 0), Frames::from(Shown)}, *this);
}

void UnCorrectLightMc::displayDescription(std::string_view explanation) {
  showScreen(kExplained);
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

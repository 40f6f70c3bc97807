#include "solving/prompts/UnCollectDesMc.h"

#include "art/Button.h"
#include "shell/Solvane.h"
#include "solving/board/ShogibanMc.h"
#include "solving/prompts/WrongMovePanel.h"

namespace solvane {
namespace {

using namespace WrongMovePanel;

struct BtnRetryMc : art::Button {
  BtnRetryMc(Seat seat, UnCollectDesMc& panel)
      : Button(seat, art::primary("もう一度", art::Icon::Reload), [&panel] { panel.onRetry(); }) {}
};

constexpr Rect panelOf(int frame) { return frame == UnCollectDesMc::kShownLow ? kLow : kTall; }

void drawExplanation(Picture& picture, Rect, int frame) {
  if (frame != Screen::Hidden) draw(picture, panelOf(frame));
}

}  // namespace

UnCollectDesMc::UnCollectDesMc(Seat seat)
    : Screen(seat, drawExplanation),
      descriptionTxt(
          add<ScrollText>({"descriptionTxt", textBox(kTall), Frames::from(Shown)}, art::kBody.spaced(1.45))) {
  for (const int frame : {int{Shown}, kShownLow}) {
    add<BtnRetryMc>({"btn_retry_mc", buttonBox(panelOf(frame), 0), {frame}}, *this);
  }
}

void UnCollectDesMc::display(bool upperHalf, std::string_view explanation) {
  showScreen(upperHalf ? Shown : kShownLow);
  const Rect area = textBox(panelOf(currentFrame()));
  descriptionTxt.moveTo(area.origin());
  descriptionTxt.resize(area.w, area.h);
  descriptionTxt.setText(explanation);
}

void UnCollectDesMc::onRetry() {
  root().shogiban_mc.answerMgr.unCollectAfter();
  unDisplay();
}

}  // namespace solvane

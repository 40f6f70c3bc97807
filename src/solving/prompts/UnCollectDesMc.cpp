/*
 * Shows the explanation panel in one of two layouts, with the frame number as the only record of
 * which is in use. Drawing, the retry buttons and the text field all find their place through
 * `layoutOf`.
 */
#include "solving/prompts/UnCollectDesMc.h"

#include "art/Button.h"
#include "shell/Solvane.h"
#include "solving/board/ShogibanMc.h"
#include "solving/prompts/ClearPlace.h"
#include "solving/prompts/WrongMovePanel.h"

namespace solvane {
namespace {

using namespace WrongMovePanel;

struct BtnRetryMc : art::Button {
  BtnRetryMc(Seat seat, UnCollectDesMc& panel)
      : Button(seat, art::primary("もう一度", art::Icon::Reload), [&panel] { panel.onRetry(); }) {}
};

const Layout& layoutOf(int frame) { return frame == UnCollectDesMc::kShownLow ? kLow : kTall; }

void drawExplanation(Picture& picture, Rect, int frame) {
  if (frame != Screen::Hidden) draw(picture, layoutOf(frame));
}

}  // namespace

UnCollectDesMc::UnCollectDesMc(Seat seat)
    : Screen(seat, drawExplanation),
      descriptionTxt(add<ScrollText>({"descriptionTxt", kTall.text, Frames::from(Shown)}, kExplanation)) {
  // The main button lies elsewhere in each layout, so each frame gets a button of its own.
  for (const int frame : {int{Shown}, kShownLow}) {
    add<BtnRetryMc>({"btn_retry_mc", layoutOf(frame).mainButton, {frame}}, *this);
  }
}

void UnCollectDesMc::display(bool upperHalf, std::string_view explanation) {
  // The frame has to be set first, because the shift and the text area below are both taken from
  // `currentFrame()`.
  showScreen(upperHalf ? Shown : kShownLow);
  y = clearShift(root(), layoutOf(currentFrame()).panel);
  const Rect area = layoutOf(currentFrame()).text;
  descriptionTxt.moveTo(area.origin());
  descriptionTxt.resize(area.w, area.h);
  descriptionTxt.setText(explanation);
}

void UnCollectDesMc::onRetry() {
  root().shogiban_mc.answerMgr.unCollectAfter();
  unDisplay();
}

}  // namespace solvane

#include "shell/help/TutorialMc.h"

#include "shell/Solvane.h"
#include "shell/SolvaneUtil.h"
#include "shell/help/PageView.h"
#include "shell/help/pages/Contents.h"
#include "solving/result/CollectControls.h"

namespace solvane {

void TutorialMc::addListener() {
  btn_tutorial_next_mc.onPress([this] { onBtnNextClick(); });
}

void TutorialMc::onBtnNextClick() {
  if (frame >= SolvaneConst::PAGE_CNT_TUTORIAL) return finish();
  show(++frame);
}

void TutorialMc::finish() {
  SolvaneUtil::changeTutorialStep(store(), "1");
  show(Hidden);
  root().onLogo();
}

void TutorialMc::setEstimate(int stars) {
  for (EstimateStrMc& each : star) each.show(each.numberInName() <= stars ? EstimateStrMc::Lit : EstimateStrMc::Unlit);
}

void TutorialMc::turnTo(int shownFrame) {
  if (shownFrame == Hidden) return;
  page_mc.open(help::tutorialPages().at(shownFrame - FirstPage));
  const auto& places = page_mc.places();
  exhibits_mc.moveTo(places.room.origin());
  exhibits_mc.show(shownFrame);
  focus_mc.visible = !places.focus.empty();
  focus_mc.moveTo(places.focus.origin());
  focus_mc.resize(places.focus.w, places.focus.h);
  btn_tutorial_next_mc.show(shownFrame);
}

}  // namespace solvane

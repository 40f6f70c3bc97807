/*
 * Steps through the beginner's guide. A press shows the next frame, `turnTo` sets its page, and
 * after the last page `finish` stores the tutorial step, hides the guide and goes home.
 */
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
  // Pages are indexed from 0 and frames from 2, so frame 16 opens index 14.
  page_mc.open(help::tutorialPages().at(shownFrame - FirstPage), shownFrame);
  // Read once the new page is open, since the square belongs to that page.
  const Rect focus = page_mc.focus();
  focus_mc.visible = !focus.empty();
  focus_mc.moveTo(focus.origin());
  focus_mc.resize(focus.w, focus.h);
  btn_tutorial_next_mc.show(shownFrame);
}

}  // namespace solvane

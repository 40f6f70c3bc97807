/*
 * Runs the result panel from the solve to the sent rating. `display` prepares it and starts a
 * delay, `timeOut` slides it into view, and `unDisplay` resets it for the next work. `showing_`
 * numbers the showings: delayed calls and replies keep the number they started with and are
 * dropped if it has changed.
 */
#include "solving/result/CollectMc.h"

#include "browse/list/WorklistMc.h"
#include "shell/Solvane.h"
#include "shell/common/Buttons.h"
#include "shell/common/EffectMc.h"
#include "shell/login/LoginMc.h"
#include "solving/board/ShogibanMc.h"
#include "solving/leave/ConfirmWorkBackMc.h"
#include "solving/result/CollectControls.h"
#include "solving/result/LevelUpMc.h"
#include "stage/Stage.h"
#include "util/Text.h"

namespace solvane {

using namespace SolvaneConst;

namespace {

constexpr int kDelayMilliseconds = 1500;
constexpr int kRatingsPerSecondWording = 10;
constexpr auto kWaitingFigure = "集計中";

}  // namespace

void CollectMc::display(int solvedWorkId, int row) {
  root().confirm_work_back_mc.unDisplay();
  workId = solvedWorkId;
  unitId = row;
  btn_send_mc.addListener();
  btn_send_mc.display();
  check = 0;
  twitter_mc.tweetStr = "(Solvane)" + solvedText();
  waitForResult(true);
  // The panel appears 1.5 seconds later. If `unDisplay` runs in between, the numbers differ and
  // the timer has no effect.
  stage().after(kDelayMilliseconds, [this, showing = showing_] {
    if (showing == showing_) timeOut();
  });
}

void CollectMc::timeOut() {
  root().confirm_work_back_mc.unDisplay();
  // The solver may have left during the delay; the panel must then not appear over the list.
  if (root().worklist_mc.displayFlg || root().workBackFlg) return;
  root().unDisplayWorkTitle();
  root().effect_mc.end(EFFECT_LEVELUP);
  x = kShownX;
  displayChangeFlg = true;
}

void CollectMc::unDisplay() {
  // Makes pending timers and rating replies stale, so they cannot touch the next showing.
  ++showing_;
  loadingFlg = displayChangeFlg = false;
  x = kHiddenX;
  for (TextField* field : {&secondTxt, &experienceTxt, &clearRankTxt, &timeRankTxt, &extotalTxt}) field->setText("");
  commentTxt.setText("");
  check_box_mc.setChecked(false);
  levelUpMc.show(LevelUpMc::Nothing);
  levelUpMc.removeListener();
  btn_backlist_mc2.visible = false;
  setEstimate(0);
  waitForResult(false);
}

void CollectMc::waitForResult(bool waiting) {
  for (TextField* figure : {&secondTxt, &clearRankTxt, &timeRankTxt, &experienceTxt}) {
    // Set as a hint and not as text, so the fields themselves stay empty until a figure is
    // written.
    figure->hint(waiting ? kWaitingFigure : "");
  }
}

void CollectMc::onCollectChange() {
  displayChangeFlg = !displayChangeFlg;
  x = displayChangeFlg ? kShownX : kAsideX;
}

void CollectMc::setEstimate(int stars) {
  estimate = stars;
  // A rating of 3 lights the stars numbered up to 3; 0 puts them all out.
  for (EstimateStrMc& one : star) one.show(one.numberInName() <= stars ? EstimateStrMc::Lit : EstimateStrMc::Unlit);
}

void CollectMc::sendEstimate() {
  loader.request({
      .path = URL_SEND_ESTIMATEINFO,
      .fields =
          {{"estimate", estimate}, {"work_id", workId}, {"book", check}, {"comment", percentEncode(commentTxt.text())}},
      .loadingFlg = &loadingFlg,
      .route = CONNECT_ERROR_NORMAL,
      .showsError = true,
      .onReply =
          [this, showing = showing_](const FormVars&) {
            if (showing == showing_) onCompleteSendEstimateInfo();
          },
  });
}

void CollectMc::onCompleteSendEstimateInfo() {
  // One value in ten, the 9 of 0 to 9, selects the second wording.
  const bool secondWording = device().random.below(kRatingsPerSecondWording) == kRatingsPerSecondWording - 1;
  levelUpMc.show(secondWording ? LevelUpMc::RatingSentWarmly : LevelUpMc::RatingSent);
  root().login_mc.normalStatus();
  // After a successful send the button loses its listener and is disabled, so the rating goes out
  // once per showing; `display` restores both.
  btn_send_mc.removeListener();
  btn_send_mc.unDisplay();
}

std::string CollectMc::solvedText() const {
  return root().login_mc.getUserName() + "さんが作品No" + std::to_string(workId) + "を解きました。";
}

// Replaces the plain text set by `display` with one that includes both ranks.
void CollectMc::shareRanks(const std::string& clearRank, const std::string& timeRank) {
  twitter_mc.tweetStr =
      " #Solvane " + solvedText() + "クリアランキング：" + clearRank + "位 タイムランキング：" + timeRank + "位 ";
}

void CollectMc::onBtnWorkDetail() {
  // A recommended work is opened without a list row. Otherwise the row is passed on, but only
  // while the board is not loading.
  if (root().recommendPlayFlg) {
    root().onBtnWorkDetail(workId, Solvane::kNoRow);
  } else if (!root().shogiban_mc.loadingFlg) {
    root().onBtnWorkDetail(workId, unitId);
  }
}

}  // namespace solvane

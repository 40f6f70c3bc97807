/*
 * Sends the report of a solve and shows what comes back. sendReport wraps the handlers of either
 * kind of report: a reply reaches the full handlers while the work is on the board, and the late
 * ones afterwards. For a work of the server the full path fills the result panel, while the late
 * one just updates the user's record. A frame clock keeps the shared time-out running meanwhile.
 * transRes makes the copy of the reply meant for display, in which dashes replace values that do
 * not count.
 */
#include <algorithm>
#include <climits>

#include "art/Effects.h"
#include "shell/Solvane.h"
#include "shell/common/EffectMc.h"
#include "shell/home/MarqueeMc.h"
#include "shell/login/LoadingMc.h"
#include "shell/login/LoginMc.h"
#include "solving/board/ShogibanMc.h"
#include "solving/result/CollectControls.h"
#include "solving/result/CollectMc.h"
#include "solving/result/LevelUpMc.h"
#include "solving/result/ReviewPopMc.h"

namespace solvane {

using namespace SolvaneConst;

namespace {

// Values of the reply's `second` that are no times.
constexpr int kEarnsNothing = 0;
constexpr int kNoTimeRank = 99999;

constexpr auto kNoValue = "-";
constexpr int kLastCelebratedRank = 500;
constexpr int kAnswersPerReview = 100;

bool isCelebrated(const Number& rank) { return rank > 0 && rank <= kLastCelebratedRank; }

bool hasRanks(const FormVars& reply) {
  return reply.number("second") != kEarnsNothing && reply.number("second") != kNoTimeRank;
}

}  // namespace

std::string ShogibanMc::firstHand() const { return answerMgr.ansproHands.empty() ? "" : answerMgr.ansproHands.front(); }

void ShogibanMc::sendReport(Request request, LateHandlers late, bool onBoard) {
  if (reportOut_ && reportedFestival_ != 0) giveUpFestivalReport();  // the new report takes its channel
  // `visit_` starts at 0 and grows, so kNoVisit (-1) matches none and the reply goes to the late
  // handlers.
  const int visit = reportedVisit_ = onBoard ? visit_ : kNoVisit;
  const int route = request.route.value();
  // The random fraction keeps any cache on the way from answering a report.
  request.path += numberText(device().random.fraction());
  request.loadingFlg = &loadingFlg;
  request.checksSession = true;
  // The wrapper keeps the caller's handler in its capture before taking its place. `reportOut_`
  // falls first, because retryForFestivalAnswer reads it to tell an error reply from silence.
  request.onReply = [this, visit, onReply = request.onReply, onLate = late.onReply](const FormVars& reply) {
    reportOut_ = false;
    visit == visit_ ? onReply(reply) : onLate(reply);
  };
  request.onError = [this, visit, onError = request.onError, onLate = late.onError](const FormVars& reply) {
    reportOut_ = false;
    if (reply.number("error") == ERROR_SESSION) {
      // Nothing more comes for this solve.
      if (visit == visit_) root().collect_mc.waitForResult(false);
      return;
    }
    if (visit == visit_) return onError(reply);
    // sendAnswerInfo gives no late error handler, so an error for a work that has left is dropped.
    if (onLate) onLate(reply);
  };
  reportLoader_.request(std::move(request));
  reportOut_ = true;
  reportFrames_ = 0;
  reportClock_.onEveryFrame([this, route] { keepReportTimed(route); });
}

/// A reply to any other request stops the shared time-out, and a lost report would then never be offered again. The
/// count goes on from the report's own, so that another request cannot put its time-out off. A festival report is
/// timed also once its run has been left, for the festival's detail waits for it.
void ShogibanMc::keepReportTimed(int route) {
  ++reportFrames_;
  LoginMc& login = root().login_mc;
  const bool awaited = reportedVisit_ == visit_ || route == CONNECT_ERROR_FESTIVAL_ANSWER;
  if (!reportOut_ || !awaited || !login.isLogin()) return reportClock_.onEveryFrame(nullptr);
  if (login.timer_play_flg) return;
  login.loading_mc.play(LoadingMc::Running);
  login.startTimer();
  // A report 300 frames old takes up the count at 300, or at maxTimeCount if that is less.
  login.timer_cnt = std::min(reportFrames_, login.maxTimeCount);
  root().connectCode = route;
}

bool ShogibanMc::abandonReport() {
  // A report whose work has left stays out, so that its reply can still reach the late handlers.
  if (reportedVisit_ != visit_) return false;
  reportLoader_.cancel();
  reportOut_ = false;
  reportClock_.onEveryFrame(nullptr);
  return true;
}

void ShogibanMc::sendAnswerInfo() {
  sendReport({
                 .path = URL_SEND_ANSWERINFO,
                 .fields = {{"work_id", workId}, {"ans_hand", firstHand()}, {"second", answerMgr.timerSecond}},
                 .route = CONNECT_ERROR_ANSWER,
                 .onReply = [this](const FormVars& reply) { onCompleteSendAnswerInfo(reply); },
                 .onError = [this](const FormVars&) { connectError(); },
             },
             {.onReply = [this](const FormVars& reply) {
               const FormVars result = transRes(reply);
               updateLights(reply);
               updateStatus(result);
               updateAnswerCnt(result);
             }});
  // Set after sendReport, which needs the old value to see whether a festival report must be given
  // up.
  reportedFestival_ = 0;
}

void ShogibanMc::connectError() {
  if (!abandonReport()) return;
  loadingFlg = true;
  root().collect_mc.levelUpMc.show(LevelUpMc::ReportFailed);
  root().collect_mc.levelUpMc.addListener();
}

void ShogibanMc::onCompleteSendAnswerInfo(const FormVars& reply) {
  if (reply.empty()) return connectError();
  root().login_mc.normalStatus();
  saveAnsResInfo(reply);
  root().displayAdCollect();
  root().displayInterAd();
}

void ShogibanMc::saveAnsResInfo(const FormVars& reply) {
  CollectMc& panel = root().collect_mc;
  // Needs the raw reply: transRes turns `second` into a dash, and its special values could no
  // longer be told apart.
  displayMsg(reply);
  const FormVars result = transRes(reply);
  if (hasRanks(reply)) panel.shareRanks(result.get("clearrank"), result.get("timerank"));
  setParamText(result);
  updateStatus(result);

  restoreNews();
  // Comes after restoreNews, which would put the usual text over this news. A `last` of one
  // character or none keeps the usual text.
  if (const std::string news = reply.text("last"); reply.get("last").size() > 1) {
    root().marquee_mc.marqueeTxt.setText(news);
    root().marquee_mc.x = 0;
  }

  if (updateAnswerCnt(result)) {
    // updateAnswerCnt has already added this solve: a record of 99 gives 100 here and brings the
    // review prompt, while 100 gives 101 and does not.
    const int count = root().userRecord().number("ac").intOr(0);
    if (count % kAnswersPerReview == 0) root().review_pop_mc.display(count);
  }
  panel.btn_send_mc.display();
  panel.btn_backlist_mc2.visible = true;
  root().root_back_btn_mc.show(Solvane::BackAtOnce);
}

void ShogibanMc::displayMsg(const FormVars& reply) {
  LevelUpMc& notice = root().collect_mc.levelUpMc;
  notice.show(LevelUpMc::Nothing);
  // Later notices replace earlier ones, so a level gained wins over missing ranks.
  if (reply.number("second") == kEarnsNothing) notice.show(LevelUpMc::NoRanks);
  if (reply.number("second") == kNoTimeRank) notice.show(LevelUpMc::NoTimeRank);
  if (reply.number("lvup") == 1) {
    notice.show(LevelUpMc::LevelUp);
    // The seal would cover the panel's controls.
    if (!root().collect_mc.isInView()) root().effect_mc.doLevelUp();
  }
  if (isCelebrated(reply.number("clearrank")) || isCelebrated(reply.number("timerank"))) {
    root().effect_ranking_mc.play(art::PassingEffect::kStartFrame);
  }
  // Must come before tellLightBadge, which reads `ab1` from the user's record and not from the
  // reply.
  updateLights(reply);
  if (reply.has("ab1")) tellLightBadge();
}

FormVars ShogibanMc::transRes(FormVars reply) const {
  const Number before = reply.number("totalex");
  const bool adds = reply.number("second") != kEarnsNothing && before.valid();
  // With a `totalex` of 1200 and an `ex` of 35 the new total is 1235; when nothing is earned or
  // the total is unreadable, the recorded one is used. This must come before the dashes below,
  // which overwrite `ex`.
  reply.set("totalex",
            adds ? numberText(before.valueOr(0) + reply.number("ex").valueOr(0)) : root().userRecord().get("ex"));

  if (reply.number("second") == kEarnsNothing) {
    for (const char* key : {"clearrank", "timerank", "second", "ex"}) reply.set(key, kNoValue);
  } else if (reply.number("second") == kNoTimeRank) {
    for (const char* key : {"timerank", "second"}) reply.set(key, kNoValue);
  }
  return reply;
}

void ShogibanMc::setParamText(const FormVars& result) {
  const auto tell = [&result](TextField& field, const char* key) {
    field.setText(result.get(key).empty() ? kNoValue : result.get(key));
  };
  CollectMc& panel = root().collect_mc;
  tell(panel.extotalTxt, "totalex");
  tell(panel.secondTxt, "second");
  tell(panel.experienceTxt, "ex");
  tell(panel.clearRankTxt, "clearrank");
  tell(panel.timeRankTxt, "timerank");
}

void ShogibanMc::updateLights(const FormVars& reply) {
  if (reply.has("ab1")) root().userRecord().set("ab1", reply.number("ab1").intOr(0));
}

void ShogibanMc::updateStatus(const FormVars& result) {
  if (result.number("totalex").valid()) root().userRecord().set("ex", result.get("totalex"));
  if (result.number("lv").valid()) root().userRecord().set("lv", result.get("lv"));
}

bool ShogibanMc::updateAnswerCnt(const FormVars& result) {
  // The dash set by transRes marks a solve that earned nothing, so it does not add to the count.
  if (!result.has("ex") || result.get("ex") == kNoValue) return false;
  FormVars& record = root().userRecord();
  // The clamp keeps room for the + 1: a record at INT_MAX stays there, and a negative one becomes
  // 1.
  record.set("ac", record.number("ac").clamped(0, INT_MAX - 1) + 1);
  return true;
}

}  // namespace solvane

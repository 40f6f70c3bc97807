/*
 * Opens works from the server and clears them away again. displayWork empties the board and asks
 * for the work; the reply is checked and stored in the WorkInfo part, and startAnswer then lays
 * out the pieces and hands the work to `answerMgr`. `visit_` ties this together: it grows with
 * each opening and leaving, so a reply that carries an older number is not laid out. Festival
 * works join the path at startAnswer.
 */
#include "solving/board/ShogibanMc.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "shell/Solvane.h"
#include "shell/SolvaneUtil.h"
#include "shell/board/PieceCode.h"
#include "shell/common/EffectMc.h"
#include "shell/home/MarqueeMc.h"
#include "shell/login/LoginMc.h"
#include "shell/title/WorkTitleBarMc.h"
#include "solving/leave/ConfirmWorkBackMc.h"
#include "solving/light/UnCorrectLightMc.h"
#include "solving/prompts/MoveUnCollectMc.h"
#include "solving/prompts/NariAlertMc.h"
#include "solving/result/CollectMc.h"
#include "solving/result/LevelUpMc.h"
#include "solving/result/ProgressSecondMc.h"
#include "solving/result/ReviewPopMc.h"
#include "util/Text.h"

namespace solvane {

using namespace SolvaneConst;

void ShogibanMc::format() {
  root().sentePos = {};
  root().gotePos = {};
  unDisplayWork();
  root().nari_alert_mc.unDisplay();
}

void ShogibanMc::displayWork(int id) {
  root().confirm_work_back_mc.unDisplay();
  root().festivalPlayFlg = false;
  // The badge depends on `festivalPlayFlg`, so it is told again after the flag has dropped, and
  // just when a run was on.
  if (std::exchange(festivalPlayFlg, false)) tellLightBadge();
  root().komaFormat();
  formatMs();
  getWorkInfo(id);
  root().unDisplayTop();
  root().rootPreLoadWithProb();
}

void ShogibanMc::getWorkInfo(int id) {
  const int visit = ++visit_;
  loader.request({
      .path = URL_GET_WORKINFO + std::to_string(id),
      .fields = {{"work_id", id}},
      .loadingFlg = &loadingFlg,
      .onReply =
          [this, visit](const FormVars& reply) {
            // Taken even from a stale reply, since the key belongs to the session and not to the
            // work.
            if (reply.has("workid")) root().login_mc.adoptSessionKey(reply.get("key"));
            if (visit == visit_) onCompleteGetWorkInfo(reply);
          },
      .onError =
          [this, visit](const FormVars&) {
            if (visit == visit_) showOpeningError();
          },
  });
}

void ShogibanMc::onCompleteGetWorkInfo(const FormVars& reply) {
  if (!saveWorkInfo(reply)) return showOpeningError();
  root().displayWorkTitle(title, level, workId);
  root().login_mc.normalStatus();
  startAnswer();
}

void ShogibanMc::showOpeningError() { root().login_mc.loading_mc.play(LoadingMc::Failed); }

bool ShogibanMc::canLayOut(std::string_view position) {
  std::vector<std::string> entries = split(position, "_");
  // An empty entry is a piece in the defender's hand.
  if (entries.size() >= kPieceCount) {
    // The filling is done on a copy for the check; saveWorkInfo stores the text as it came. With
    // fewer than kPieceCount entries nothing is filled, and isPositionString judges the text as it
    // is.
    std::replace(entries.begin(), entries.begin() + kPieceCount, std::string(), PieceCode{}.text());
  }
  return isPositionString(join(entries, "_"));
}

bool ShogibanMc::saveWorkInfo(const FormVars& reply) {
  // New checks belong above the first assignment, or a refused reply would leave a mix of two
  // works.
  const auto id = reply.number("workid").within(0, INT_MAX);
  if (!id || !canLayOut(reply.get("csv"))) return false;

  workId = *id;
  csv = reply.get("csv");
  hint = reply.text("hint");
  progressCnt = reply.number("progresscnt").clamped(0, kMostPlies);
  answerCsv = reply.get("answercsv");
  title = reply.text("title");
  authorName = reply.text("authorname");
  workUpdate = reply.text("workupdate");
  point = reply.number("point").intOr(0);
  level = reply.number("level").intOr(0);
  answerCnt = reply.number("answercnt").intOr(0);
  arrayFlg = reply.get("arrayflg");
  lightCount = reply.number("ab1").intOr(0);
  for (int slot = 1; slot <= kWrongLines; ++slot) {
    const FormVars line = reply.row(slot);
    missAnswerCsv[slot] = line.get("manscsv");
    missArrowCsv[slot] = line.get("marrcsv");
    missDescriptionCsv[slot] = line.text("mdescsv");
  }
  return true;
}

void ShogibanMc::startAnswer() {
  // Lets leaveWork know that the news line has made way and must come back.
  started_ = true;
  root().setDefaultKoma(csv);
  answerMgr.copyInfo(*this);
  answerMgr.startAnswer();
  root().collect_mc.levelUpMc.show(LevelUpMc::Nothing);
  root().displayAd();
  shogiban_design_mc.show(root().configDesignCode);
  root().forceTopAway();
  root().workBackFlg = false;
}

void ShogibanMc::restartAnswer() { root().setDefaultKoma(csv); }

void ShogibanMc::unDisplayWork() {
  root().komaFormat();
  // Both the judge's listener and the board's own must go; otherwise doNormal would keep stepping
  // the delays of a work that has left.
  answerMgr.removeAnswerListener();
  removeAnswerListener();
}

void ShogibanMc::leaveWork() {
  // From here a late work reply is dropped, and the answer to a report goes to its late handlers.
  ++visit_;
  format();
  formatMs();
  answerMgr.valueFormat();
  root().deleteMochigomaStr();
  root().root_back_btn_mc.show(Solvane::NoBackButton);
  hidePrompts();
  root().endCelebrations();
  if (std::exchange(started_, false)) restoreNews();
}

void ShogibanMc::hidePrompts() {
  Solvane& app = root();
  app.uncorrect_light_mc.unDisplay();
  app.confirm_work_back_mc.unDisplay();
  app.effect_mc.end(EFFECT_RESEND);
  app.unDisplayCorrectEffect();
  for (Clip* effect : std::initializer_list<Clip*>{&app.alert_check_mc, &app.move_un_collect_mc, &app.effect_ranking_mc,
                                                   &app.progress_second_mc}) {
    effect->show(1);
  }
}

void ShogibanMc::tellLightBadge() {
  // A run or a level below LEVEL_LIGHT gives Unavailable, whatever `ab1` says; otherwise an `ab1`
  // of 3 gives On and 0 gives Off.
  const bool offered = !festivalPlayFlg && root().userLevel() >= LEVEL_LIGHT;
  const auto lit = root().userRecord().number("ab1") > 0 ? UnderLightMc::On : UnderLightMc::Off;
  root().work_title_bar_mc.under_light_mc.show(offered ? lit : UnderLightMc::Unavailable);
}

void ShogibanMc::restoreNews() {
  root().placeNewsBar(true);
  root().marquee_mc.marqueeTxt.setText(SolvaneUtil::getMarqueeText(store()));
}

}  // namespace solvane

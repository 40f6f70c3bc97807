/*
 * Plays the works of a festival run and reports the progress made. A work comes from the list that
 * the festival's detail already holds, so it opens without a request and goes straight to
 * startAnswer. The answer to a RunReport goes to the detail, then either offers the next work or
 * celebrates the end of the run. A report given up without an answer stays in `unsettled_` until a
 * reply to a later one for that festival settles it, or until forgetReports.
 */
#include "events/festival/BtnFestivalWorkNextMc.h"
#include "events/festival/FestivalDetailMc.h"
#include "shell/Solvane.h"
#include "shell/common/EffectMc.h"
#include "shell/login/LoginMc.h"
#include "solving/board/ShogibanMc.h"
#include "solving/result/ProgressSecondMc.h"
#include "util/Text.h"

namespace solvane {

using namespace SolvaneConst;

void ShogibanMc::displayFestivalWork(int number) {
  // A reply still due for a work of the server becomes stale here, and cannot replace the festival
  // work.
  ++visit_;
  hidePrompts();
  // Set before tellLightBadge, which shows the badge as unavailable during a run.
  festivalPlayFlg = true;
  unDisplayWork();
  root().deleteMochigomaStr();
  formatMs();
  if (!getFestivalWorkInfo(number)) return showOpeningError();
  root().displayWorkTitle(title, 0, number);
  tellLightBadge();
  startAnswer();
}

bool ShogibanMc::getFestivalWorkInfo(int number) {
  const auto& works = root().festival_detail_mc.works;
  if (!works.contains(number)) return false;

  const FestivalWork& work = works.at(number);
  // Replaces the whole WorkInfo part, so a member not named here goes back to its default. That is
  // why `unitId` hands itself on.
  static_cast<WorkInfo&>(*this) = {
      .workId = number,
      .csv = work.scene_csv,
      .hint = percentDecode(work.title),
      .progressCnt = Number(work.ans_prs).clamped(0, kMostPlies),
      .answerCsv = work.answer_csv,
      .title = percentDecode(work.title),
      .level = 1,
      .answerCnt = Number(work.ans_cnt).intOr(0),
      .arrayFlg = work.array_flg,
      .unitId = unitId,
  };
  return true;
}

void ShogibanMc::sendFestivalAnswerInfo() {
  RunReport report = root().festival_detail_mc.reportOfWork();
  report.firstMove = firstHand();
  report.secondRun = festivalSecondFlg;
  sendFestivalReport(report, true);
}

void ShogibanMc::resendFestivalAnswerInfo() { sendFestivalReport(festivalReport_, true); }

void ShogibanMc::sendFestivalReport(const RunReport& report, bool onBoard) {
  FormVars fields{{"progress", report.progress}, {"festivalId", report.festivalId}, {"ans_hand", report.firstMove}};
  if (report.secondRun) fields.set("secondFlg", FLG_ON);
  FestivalDetailMc& detail = root().festival_detail_mc;
  // Either kind of answer settles the festival, but an expired session calls neither handler, so
  // an earlier unsettled entry survives it.
  const auto settle = [this, id = report.festivalId] { unsettled_.erase(id); };
  sendReport({
                 .path = URL_SEND_FES_ANSWERINFO,
                 .fields = std::move(fields),
                 .route = CONNECT_ERROR_FESTIVAL_ANSWER,
                 .onReply =
                     [this, report, settle](const FormVars& reply) {
                       settle();
                       onCompleteSendFestivalAnswerInfo(report, reply);
                     },
                 .onError =
                     [this, settle](const FormVars&) {
                       settle();
                       retryForFestivalAnswer();
                     },
             },
             {
                 .onReply =
                     [this, &detail, report, settle](const FormVars& reply) {
                       settle();
                       updateStatus(reply);
                       detail.takeReport(report, reply);
                     },
                 .onError =
                     [&detail, report, settle](const FormVars&) {
                       settle();
                       detail.reportRefused(report);
                     },
             },
             onBoard);
  // Must follow sendReport, which may give up the festival report still out and for that needs the
  // old values of these two fields.
  festivalReport_ = report;
  reportedFestival_ = report.festivalId;
}

ShogibanMc::ReportFate ShogibanMc::festivalReportFate(int festivalId) const {
  // Asked first, since a report sent again keeps its unsettled entry while it is out.
  if (reportOut_ && reportedFestival_ == festivalId) return ReportFate::Out;
  return unsettled_.contains(festivalId) ? ReportFate::Unsettled : ReportFate::Settled;
}

void ShogibanMc::resendUnsettledReport(int festivalId) {
  const auto found = unsettled_.find(festivalId);
  if (found == unsettled_.end()) return;
  // A copy, because a reply erases the map entry.
  const RunReport report = found->second;
  sendFestivalReport(report, false);
}

void ShogibanMc::giveUpFestivalReport() {
  reportLoader_.cancel();
  reportOut_ = false;
  reportClock_.onEveryFrame(nullptr);
  unsettled_[festivalReport_.festivalId] = festivalReport_;
  root().festival_detail_mc.reportUnsettled(festivalReport_.festivalId);
}

// The clock needs no stop here: keepReportTimed ends it at its next frame, once `reportOut_` is
// false.
void ShogibanMc::forgetReports() {
  reportLoader_.cancel();
  reportOut_ = false;
  unsettled_.clear();
}

void ShogibanMc::onCompleteSendFestivalAnswerInfo(const RunReport& report, const FormVars& reply) {
  root().login_mc.normalStatus();
  saveFesAnsResInfo(report, reply);
}

void ShogibanMc::saveFesAnsResInfo(const RunReport& report, const FormVars& reply) {
  root().festival_detail_mc.takeReport(report, reply);
  report.finishes() ? exeFesClear(reply) : root().btn_festival_work_next_mc.display();
}

void ShogibanMc::exeFesClear(const FormVars& reply) {
  root().unDisplayCorrectEffect();  // the seal of the run takes the praise's place
  reply.number("getflg") == 1 ? root().effect_mc.doFestivalGetFlg() : root().effect_mc.doFestivalClear();
  updateStatus(reply);
  if (reply.has("second")) root().progress_second_mc.display(reply.get("second"));
  restoreNews();
}

void ShogibanMc::retryForFestivalAnswer() {
  // After an error reply `reportOut_` is already false; it is still true when no answer has come,
  // and then the report is kept as unsettled.
  if (reportOut_ && reportedFestival_ != 0) giveUpFestivalReport();
  // A run that has been left gets no resend panel.
  if (!abandonReport()) return;
  loadingFlg = false;
  root().login_mc.normalStatus();
  root().unDisplayCorrectEffect();  // the resend panel would lie over its last frames
  root().effect_mc.doResend();
}

void ShogibanMc::onFestivalWorkNext() {
  root().effect_mc.show(EffectMc::Idle);
  root().btn_festival_work_next_mc.unDisplay();
  if (!root().festival_detail_mc.isFinish()) displayFestivalWork(root().festival_detail_mc.progress);
}

}  // namespace solvane

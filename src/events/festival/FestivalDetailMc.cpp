#include "events/festival/FestivalDetailMc.h"

#include <algorithm>
#include <climits>

#include "events/festival/BtnFestivalPlayFacadeMc.h"
#include "events/festival/FesLists.h"
#include "events/festival/FesRankingPages.h"
#include "events/festival/FestivalResultMc.h"
#include "shell/Solvane.h"
#include "shell/title/TitleBarMc.h"
#include "solving/board/ShogibanMc.h"
#include "util/Text.h"

namespace solvane {

using namespace SolvaneConst;

namespace {

bool isCleared(const FestivalRecord& record) {
  const int id = Number(record.id).intOr(0);
  return Number(record.progress) == festivalFinish(id) && (id != kShortFestivalId || Number(record.cleartime) != 0);
}

}  // namespace

void FestivalDetailMc::display(int id, int listPage) {
  leaveRun();
  hideViews();
  playFlg = false;
  doubted_ = false;
  festivalId = id;
  page = listPage;
  showScreen();
  root().title_bar_mc.show(TitleBarMc::Event);
  tellTexts({});
  btn_festival_play_facade_mc.unDisplay();
  festival_result_mc.show(FestivalResultMc::NotStarted);
  getDetail();
  root().displayAd();
  fes_flg_list_mc.flgUsers.clear();
}

void FestivalDetailMc::unDisplay() {
  leaveRun();
  hideViews();
  hideScreen();
}

void FestivalDetailMc::getDetail() {
  const bool unsettled = root().shogiban_mc.festivalReportFate(festivalId) != ShogibanMc::ReportFate::Settled;
  const Asked asked{.duringReport = unsettled, .answers = answers_};
  loader.request({
      .path = URL_GET_FESTIVAL_DETAIL + std::to_string(festivalId),
      .route = CONNECT_ERROR_NORMAL,
      .onReply = [this, asked](const FormVars& reply) { tellResponse(reply, asked); },
  });
}

void FestivalDetailMc::tellResponse(const FormVars& reply, const Asked& asked) {
  FestivalRecord record = transData(reply);
  // The server may have answered this before it took the report. Until the report's own answer is known, the record
  // may put the run where it no longer stands.
  const bool answered =
      asked.duringReport && asked.answers + 1 == answers_ && lastAnswer_.report.festivalId == festivalId;
  const bool trusted = !asked.duringReport || answered;
  if (!trusted && root().shogiban_mc.festivalReportFate(festivalId) == ShogibanMc::ReportFate::Settled) {
    return getDetail();  // more has been answered since than this record can be squared with
  }
  if (answered) record = afterAnswer(std::move(record));
  festivalData[festivalId] = record;
  if (displayFlg) tellFestivalDetail(record, trusted);
}

FestivalRecord FestivalDetailMc::transData(const FormVars& reply) {
  return {
      .id = reply.get("id"),
      .title = reply.get("title"),
      .opendate = reply.get("opendate"),
      .remindflg = reply.get("remindflg"),
      .flgtime = reply.get("flgtime"),
      .timerank = reply.get("timerank"),
      .clearrank = reply.get("clearrank"),
      .openflg = reply.get("openflg"),
      .des = reply.get("des"),
      .timecnt = reply.get("timecnt"),
      .clearcnt = reply.get("clearcnt"),
      .progress = reply.get("progress"),
      .cleartime = reply.get("cleartime"),
      .cleardate = reply.get("cleardate"),
      .best = reply.get("best"),
  };
}

void FestivalDetailMc::tellFestivalDetail(const FestivalRecord& record, bool mayStart) {
  root().title_bar_mc.show(TitleBarMc::Event);
  if (!record.title.empty()) root().title_bar_mc.titleTxt.setText(record.title);
  tellTexts(record);
  progress = Number(record.progress).within(1, INT_MAX).value_or(0);
  if (mayStart) {
    doubted_ = false;
    btn_festival_play_facade_mc.display(Number(record.openflg) == 1, record.timerank == "-", progress);
  } else {
    holdBack();
  }
  tellResult(record);
}

void FestivalDetailMc::holdBack() {
  playFlg = false;
  const bool unsettled = root().shogiban_mc.festivalReportFate(festivalId) == ShogibanMc::ReportFate::Unsettled;
  doubted_ = doubted_ || unsettled;
  btn_festival_play_facade_mc.holdBack(unsettled);
}

void FestivalDetailMc::tellTexts(const FestivalRecord& record) {
  opendateTxt.setText(percentDecode(record.opendate));
  descriptionTxt.setText(percentDecode(record.des));
  remindflgTxt.setText(record.remindflg);
  flgtimeTxt.setText(record.flgtime);
  timerankTxt.setText(record.timerank);
  clearrankTxt.setText(record.clearrank);
  timecntTxt.setText(record.timecnt);
  clearcntTxt.setText(record.clearcnt);
}

void FestivalDetailMc::tellResult(const FestivalRecord& record) {
  FestivalResultMc& result = festival_result_mc;
  if (isCleared(record)) {
    result.show(FestivalResultMc::Cleared);
    result.cleartimeTxt.setText(record.cleartime);
    result.cleardateTxt.setText(percentDecode(record.cleardate));
    result.besttimeTxt.setText(Number(record.best) == 0 ? record.cleartime : record.best);
  } else if (progress <= 1) {
    result.show(FestivalResultMc::NotStarted);
  } else {
    tellProgress();
  }
}

void FestivalDetailMc::tellProgress() {
  festival_result_mc.tellProgress(std::min(progress, festivalFinish(festivalId)), festivalWorkCount(festivalId));
}

std::string FestivalDetailMc::titleOf(int id) const {
  return festivalData.contains(id) ? festivalData.at(id).title : "";
}

void FestivalDetailMc::setTitle() { root().title_bar_mc.titleTxt.setText(titleOf(festivalId)); }

void FestivalDetailMc::openView(auto& view) {
  if (!festivalData.contains(festivalId)) return;
  root().title_bar_mc.show(TitleBarMc::Untitled);
  view.display(festivalId);
}

void FestivalDetailMc::onFesAuthor() { openView(fes_author_list_mc); }
void FestivalDetailMc::onFesFlg() { openView(fes_flg_list_mc); }
void FestivalDetailMc::onClearrank() { openView(fes_clear_ranking_page_mc); }
void FestivalDetailMc::onTimerank() { openView(fes_time_ranking_page_mc); }

void FestivalDetailMc::onViewClosed() {
  root().title_bar_mc.show(TitleBarMc::Event);
  setTitle();
}

void FestivalDetailMc::hideViews() {
  fes_author_list_mc.unDisplay();
  fes_flg_list_mc.unDisplay();
  fes_clear_ranking_page_mc.unDisplay();
  fes_time_ranking_page_mc.unDisplay();
}

}  // namespace solvane

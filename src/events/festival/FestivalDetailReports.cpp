// How the festival detail takes the answers to the board's progress reports. The player may leave a run while its
// report is out, and the detail then asks for its record at once, so the two replies may come in either order.

#include "events/festival/FestivalDetailMc.h"

#include "shell/Solvane.h"
#include "solving/board/ShogibanMc.h"

namespace solvane {

void FestivalDetailMc::takeReport(const RunReport& report, const FormVars& reply) {
  std::optional<FestivalRecord> finished;
  if (report.finishes()) {
    finished = transData(reply);
    forgetStandings(report.festivalId);
  }
  answered({.report = report, .taken = true, .finished = std::move(finished)});
}

void FestivalDetailMc::reportRefused(const RunReport& report) { answered({.report = report}); }

void FestivalDetailMc::reportUnsettled(int id) {
  if (displayFlg && !isAside() && id == festivalId) holdBack();
}

void FestivalDetailMc::onResendReport() {
  root().shogiban_mc.resendUnsettledReport(festivalId);
  holdBack();
}

void FestivalDetailMc::answered(ReportAnswer answer) {
  lastAnswer_ = std::move(answer);
  ++answers_;
  if (!displayFlg || lastAnswer_.report.festivalId != festivalId) return;

  if (lastAnswer_.taken) progress = lastAnswer_.report.progress + 1;
  if (lastAnswer_.finished) return tellFestivalDetail(*lastAnswer_.finished);
  if (isAside()) return tellProgress();
  // A report that was sent again may have been taken the first time, and the refusal says nothing of that.
  if (doubted_ && !lastAnswer_.taken) return getDetail();
  if (festivalData.contains(festivalId)) {
    // The record came while the report was out; now it can be trusted.
    FestivalRecord& record = festivalData[festivalId] = afterAnswer(festivalData[festivalId]);
    tellFestivalDetail(record);
  }
}

FestivalRecord FestivalDetailMc::afterAnswer(FestivalRecord record) const {
  if (lastAnswer_.finished) return *lastAnswer_.finished;
  if (lastAnswer_.taken) record.progress = std::to_string(lastAnswer_.report.progress + 1);
  return record;
}

}  // namespace solvane

#pragma once

#include <map>
#include <optional>

#include "events/festival/FestivalRecord.h"
#include "shell/OrvoConnector.h"
#include "shell/common/Screen.h"
#include "stage/TextField.h"

namespace solvane {

class BtnFestivalPlayFacadeMc;
class FesAuthorListMc;
class FesClearRankingPageMc;
class FesFlgListMc;
class FesTimeRankingPageMc;
class FestivalResultMc;

/// One festival with the user's record in it. It starts a run and then waits off the stage, holding the run's works
/// and position, while the solving board plays them.
class FestivalDetailMc : public Screen {
 public:
  explicit FestivalDetailMc(Seat seat);

  TextField& opendateTxt;
  TextField& descriptionTxt;
  TextField& flgtimeTxt;
  TextField& remindflgTxt;
  TextField& clearrankTxt;
  TextField& clearcntTxt;
  TextField& timerankTxt;
  TextField& timecntTxt;
  FestivalResultMc& festival_result_mc;
  Clip& btn_festival_list_back_mc;
  Clip& btn_festival_clear_ranking_mc;
  Clip& btn_festival_time_ranking_mc;
  Clip& btn_fes_flg_mc;
  Clip& btn_fes_author_mc;
  BtnFestivalPlayFacadeMc& btn_festival_play_facade_mc;
  FesAuthorListMc& fes_author_list_mc;
  FesFlgListMc& fes_flg_list_mc;
  FesClearRankingPageMc& fes_clear_ranking_page_mc;
  FesTimeRankingPageMc& fes_time_ranking_page_mc;

  int festivalId = 0;
  /// The page of the festival list to go back to.
  int page = 1;
  /// The number of the next work to solve, from 1; 0 if the server named no usable one.
  int progress = 1;
  /// The play control offers a run.
  bool playFlg = false;
  std::map<int, FestivalRecord> festivalData;
  /// By their number in the run, from 1. A run starts only if all that it will reach can be played.
  std::map<int, FestivalWork> works;

  void display(int id, int listPage);
  void unDisplay();

  static FestivalRecord transData(const FormVars& reply);
  /// Offers a run only if `mayStart`.
  void tellFestivalDetail(const FestivalRecord& record, bool mayStart = true);
  void tellProgress();
  void setTitle();
  /// Empty unless that festival's record is cached.
  std::string titleOf(int id) const;
  bool isFinish() const { return progress >= festivalFinish(festivalId); }

  void doPlay();
  void doSecondPlay();

  // The board's progress reports (FestivalDetailReports.cpp). What their answers say of a run is newer than any record
  // that was asked for while they were out, whichever reply comes first.

  /// The report of the work of the run that is on the board.
  RunReport reportOfWork() const { return {festivalId, progress}; }
  /// The server has taken the report, while the run was played or after it was left.
  void takeReport(const RunReport& report, const FormVars& reply);
  /// The server has turned the report down, so the run stands where it stood.
  void reportRefused(const RunReport& report);
  /// The app has given up on the report without an answer. Until it is sent again and answered, no run may start.
  void reportUnsettled(int id);
  /// The player sends that report again.
  void onResendReport();

  void onFesAuthor();
  void onFesFlg();
  void onClearrank();
  void onTimerank();
  /// Each of those four views calls this when its close button has hidden it.
  void onViewClosed();

 private:
  /// Whether a report of the festival was out when its record was asked for, and how many reports had been answered.
  struct Asked {
    bool duringReport = false;
    int answers = 0;
  };
  /// The answer to a report: whether the run moved on, and the record that came with its end.
  struct ReportAnswer {
    RunReport report;
    bool taken = false;
    std::optional<FestivalRecord> finished;
  };

  void getDetail();
  void tellResponse(const FormVars& reply, const Asked& asked);
  /// No run is offered while the last report of the festival may not be in the record: the detail says so instead.
  void holdBack();
  void answered(ReportAnswer answer);
  /// A record that was asked for while the last report answered was out, as that answer has it.
  FestivalRecord afterAnswer(FestivalRecord record) const;
  void tellTexts(const FestivalRecord& record);
  void tellResult(const FestivalRecord& record);
  void openView(auto& view);
  void hideViews();

  void startFestival(bool secondRun);
  void onCompleteStartFestival(const FormVars& reply);
  void errorHandlingForStart(const FormVars& reply);
  bool isAside() const { return displayFlg && x != 0; }
  bool canStart() const;
  /// Drops what a run puts out of date.
  void forgetStandings(int id);
  /// The board clears away its own part of the run.
  void leaveRun();

  OrvoConnector loader{*this};
  int answers_ = 0;
  ReportAnswer lastAnswer_;
  /// The detail has been held back for a report that the server may have taken unheard, so the record may be older
  /// than the run.
  bool doubted_ = false;
};

}  // namespace solvane

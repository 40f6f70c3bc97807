#pragma once

#include <map>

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

  void tellResponse(const FormVars& reply);
  static FestivalRecord transData(const FormVars& reply);
  void tellFestivalDetail(const FestivalRecord& record);
  void tellProgress();
  void setTitle();
  /// Empty unless that festival's record is cached.
  std::string titleOf(int id) const;
  bool isFinish() const { return progress >= festivalFinish(festivalId); }

  void doPlay();
  void doSecondPlay();

  void onFesAuthor();
  void onFesFlg();
  void onClearrank();
  void onTimerank();
  /// Each of those four views calls this when its close button has hidden it.
  void onViewClosed();

 private:
  void getDetail();
  void tellTexts(const FestivalRecord& record);
  void tellResult(const FestivalRecord& record);
  void openView(auto& view);
  void hideViews();

  void startFestival(bool secondRun);
  void onCompleteStartFestival(const FormVars& reply);
  void errorHandlingForStart(const FormVars& reply);
  bool isAside() const { return displayFlg && x != 0; }
  bool canStart() const;
  /// Drops what the run will put out of date.
  void forgetStandings();
  /// The board clears away its own part of the run.
  void leaveRun();

  OrvoConnector loader{*this};
};

}  // namespace solvane

#pragma once

#include <map>

#include "events/festival/FestivalRecord.h"
#include "shell/OrvoConnector.h"
#include "shell/common/Screen.h"
#include "stage/TextField.h"

namespace solvane {

class BtnFestivalPlayFacadeMc;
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
  BtnFestivalPlayFacadeMc& btn_festival_play_facade_mc;

  int festivalId = 0;
  /// The page of the festival list to go back to.
  int page = 1;
  /// The number of the next work to solve, from 1; 0 if the server named no usable one.
  int progress = 1;
  /// The play control offers a run.
  bool playFlg = false;
  std::map<int, FestivalRecord> festivalData;
  /// By their number in the run, from 1. A run starts only if all that it will reach are there.
  std::map<int, FestivalWork> works;

  void display(int id, int listPage);
  void unDisplay();

  void tellResponse(const FormVars& reply);
  static FestivalRecord transData(const FormVars& reply);
  void tellFestivalDetail(const FestivalRecord& record);
  void tellProgress();
  void setTitle();
  bool isFinish() const { return progress >= festivalFinish(festivalId); }

  void doPlay();
  void doSecondPlay();

 private:
  void getDetail();
  void tellTexts(const FestivalRecord& record);
  void tellResult(const FestivalRecord& record);

  void startFestival(bool secondRun);
  void onCompleteStartFestival(const FormVars& reply);
  void errorHandlingForStart(const FormVars& reply);
  bool isAside() const { return displayFlg && x != 0; }
  bool canStart() const;
  /// Takes away what a run has put over the board.
  void leaveRun();

  OrvoConnector loader{*this};
};

}  // namespace solvane

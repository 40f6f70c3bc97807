#pragma once

#include "shell/common/ConfirmDialog.h"

namespace solvane {

class CoinWindowMc;
class FestivalDetailMc;

/// Asks before coins are spent on another run.
class AlertFestivalTryMc : public ConfirmDialog {
 public:
  AlertFestivalTryMc(Seat seat, FestivalDetailMc& detail);

  void onYes() override;

 private:
  FestivalDetailMc& detail_;
};

/// The festival detail's way into a run: one button at a time, as the record and the coins allow. While the last
/// report of a run may be missing from the record, it says why no run is offered, and offers to send the report again
/// once the app has given up on it.
class BtnFestivalPlayFacadeMc : public AppClip {
 public:
  enum Frame { Play = 1, Nothing = 2, GetCoins = 3, Retry = 4, Continue = 5, ReportOut = 6, ReportUnsettled = 7 };

  BtnFestivalPlayFacadeMc(Seat seat, FestivalDetailMc& detail);

  art::Button& btn_festival_play_mc;
  Clip& btn_festival_play_mc2;
  Clip& btn_festival_play_mc3;
  Clip& btn_get_coin_root_mc;
  Clip& btn_festival_report_resend_mc;
  AlertFestivalTryMc& alert_try;
  CoinWindowMc& coin_window_mc;

  /// Also sets the detail's `playFlg`.
  void display(bool open, bool noTimeRank, int progress);
  void unDisplay();
  /// Offers no run: the report is out, or it is unsettled and may be sent again.
  void holdBack(bool unsettled);

  void onBtnFestivalPlay();
  void onBtnFestivalPlay2() { alert_try.display(); }
  void onBtnFestivalPlay3();
  void onGetCoinRoot();

 private:
  Frame offer(bool open, bool noTimeRank, int progress) const;

  FestivalDetailMc& detail_;
};

}  // namespace solvane

#pragma once

#include "shell/OrvoConnector.h"
#include "shell/common/Screen.h"
#include "stage/TextField.h"

namespace solvane {

class BtnSendMc;
class CheckBoxMc;
class EstimateStrMc;
class LevelUpMc;
class TwitterMc;

/// The result of a solve, with the rating. Its position is its state: hidden, shown, or set aside to see the mate.
class CollectMc : public AppClip {
 public:
  static constexpr double kShownX = 20;
  static constexpr double kAsideX = 520;
  static constexpr double kHiddenX = 560;

  explicit CollectMc(Seat seat);

  /// 0 while no star is chosen.
  int estimate = 0;
  int check = 0;
  int workId = 0;
  int unitId = 0;
  bool loadingFlg = false;
  /// Shown rather than set aside.
  bool displayChangeFlg = false;

  TextField& workIdTxt;
  TextField& lvTxt;
  TextField& titleTxt;
  TextField& secondTxt;
  TextField& clearRankTxt;
  TextField& timeRankTxt;
  TextField& experienceTxt;
  TextField& extotalTxt;
  LevelUpMc& levelUpMc;
  Numbered<EstimateStrMc> star;
  EntryField& commentTxt;
  CheckBoxMc& check_box_mc;
  BtnSendMc& btn_send_mc;
  TwitterMc& twitter_mc;
  /// Made visible once the solve is safely reported.
  Clip& btn_backlist_mc2;

  /// Prepares the panel, which comes into view after a moment to enjoy the mate.
  void display(int solvedWorkId, int row);
  /// Slides the panel in. The level-up seal over the board gives way to it, for the panel tells the level-up itself.
  void timeOut();
  bool isInView() const { return x == kShownX; }
  void unDisplay();
  /// While the answer report is out, the empty figures say that they are on their way.
  void waitForResult(bool waiting);
  void onCollectChange();

  void setEstimate(int stars);
  void onBtnSend() { sendEstimate(); }
  void sendEstimate();
  void onCompleteSendEstimateInfo();

  /// Puts the ranks into the share text.
  void shareRanks(const std::string& clearRank, const std::string& timeRank);
  void onBtnWorkDetail();

 private:
  std::string solvedText() const;

  OrvoConnector loader{*this};
  /// Changes when the panel is cleared, so that a timer or a reply of an earlier solve leaves it alone.
  int showing_ = 0;
};

}  // namespace solvane

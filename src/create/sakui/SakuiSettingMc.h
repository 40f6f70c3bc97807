#pragma once

#include "create/ChannelPool.h"
#include "create/sakui/CheckListCache.h"
#include "shell/common/Screen.h"
#include "stage/TextField.h"

namespace solvane {

class SakuiMc;

/// The menu of the creator's-solution screen. Its second page lists the checks of the position shown, and sells the
/// extra-solution run, which asks the server row by row whether that check mates too.
class SakuiSettingMc : public Screen {
 public:
  enum Page { Menu = 2, CheckList = 3 };
  enum RunButton { Start = 1, Unavailable = 2, Continue = 3 };
  enum BackButton { Leaves = 1, Saves = 2 };

  SakuiSettingMc(Seat seat, SakuiMc& screen);

  /// The list was the page last shown, and the next opening returns to it.
  bool checkListDisplayFlg = false;
  /// The list has a row left to run.
  bool checkListFlg = false;
  /// The position of the board when the menu was opened.
  std::string csv;
  CheckListCache cache;

  // The run's current row, the position after its check, and the defender's replies as sent.
  int checkResponseCount = -1;
  std::string checkCsv;
  std::string xyxyns;

  ScrollText& checkListTxt;
  Clip& btn_sakui_back_mc;
  TextField& backNoteTxt;
  TextField& coinTxt;
  Clip& btn_tumecheck_mc;
  Popup& confirm_check_reloard_mc;

  // The menu and the list (SakuiSettingMc.cpp).

  void display();
  void unDisplay();
  void onSakuiFinish();
  void onSakuiBack();
  void onSakuiPlainBack();
  void onSakuiChecklist();
  void onBack();
  void onBtnClose();
  void onCheckReload() { confirm_check_reloard_mc.display(); }
  void onCheckReloadYes();
  void displayText();
  /// The back item either saves or leaves, and says which.
  void tellBackButton();

  // The run (SakuiSettingRun.cpp).

  bool isButton() const;
  void exeButton();
  void onTumeCheck();

 private:
  enum class Run {
    Idle,     ///< over or given up; a late reply is still stored, since it may have been paid for
    Waiting,  ///< a request is out and within its time limit
    Dropped   ///< its position was reloaded
  };

  void buildList();
  void tellCheckList(const std::string& position, const std::vector<std::string>& checks, const FormVars& reply);
  void showRows(std::size_t count);
  bool showsListOf(const std::string& position) const { return currentFrame() == CheckList && csv == position; }
  void storeCache();
  void stopIndicator();

  void tumeCheckStart();
  void tumeCheck(const std::string& csvs);
  void tellTumeCheck(const FormVars& reply);
  void tellResult(std::string result);
  void endRun();
  void dropRun();

  SakuiMc& screen_;
  ChannelPool listChannels_{*this};
  OrvoConnector runLoader_{*this};
  Run run_ = Run::Idle;
  std::string runCsv_;
  std::vector<std::string> runChecks_;
  int framesWaited_ = 0;
};

}  // namespace solvane

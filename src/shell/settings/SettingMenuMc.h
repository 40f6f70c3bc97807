#pragma once

#include "shell/common/HeaderMenu.h"
#include "stage/TextField.h"

namespace solvane {

class BtnBlReleaseMc;
class BtnCreateOnMc;
class CoinWindowMc;
class LightMc;

/// The app's copy of the user's profile: the reply texts as they came, under the reply's keys.
using UserRecord = FormVars;

/// The user's profile and the display settings.
class SettingMenuMc : public HeaderMenu {
 public:
  explicit SettingMenuMc(Seat seat);

  TextField& nameTxt;
  TextField& categoryTxt;
  TextField& lvTxt;
  TextField& experienceTxt;
  TextField& answerCntTxt;
  TextField& makeCntTxt;
  TextField& workCntTxt;
  TextField& clearVictoryTxt;
  TextField& clearPrizeTxt;
  TextField& timeVictoryTxt;
  TextField& timePrizeTxt;
  TextField& coinTxt;
  Clip& btn_get_coin_root_mc;
  LightMc& light_mc;
  BtnCreateOnMc& btn_create_on_mc;
  Clip& btn_author_bookmark_mc;
  BtnBlReleaseMc& bl_mc;
  Clip& btn_design_mc;
  Clip& btn_config_light_mc;
  Clip& btn_set_title_display_mc;
  Clip& btn_set_top_back_mc;
  Clip& btn_set_doubletouch_mc;
  CoinWindowMc& coin_window_mc;

  bool paramDisplayFlg = false;
  UserRecord data;

  void display() override;
  void unDisplay() override;
  /// Every frame: fills the panel as soon as the record allows, once for each showing.
  void doNormal();
  void tellText();
  void clearText();

  void onLight();
  void onGetCoinRoot();
  void onBtnAuthorBookmark();
  void onBtnCreateOn(int authorCode);
};

}  // namespace solvane

/*
 * Fills the settings panel and passes its presses on. display() sets the rows from the root's
 * codes at once, while the profile waits in doNormal() until the record has come, and tellText()
 * then copies it. paramDisplayFlg marks that as done, and hiding the panel clears it, so a record
 * that changes while the panel is open is not picked up by doNormal().
 */
#include "shell/settings/SettingMenuMc.h"

#include "browse/authors/AuthorListMc.h"
#include "shell/Solvane.h"
#include "shell/coins/AlertNoCoinMc.h"
#include "shell/coins/CoinWindowMc.h"
#include "shell/settings/ProfileButtons.h"
#include "solving/light/ConfirmLightMc.h"

namespace solvane {

using namespace SolvaneConst;

void SettingMenuMc::display() {
  HeaderMenu::display();
  btn_design_mc.show(root().configDesignCode);
  btn_config_light_mc.show(root().configLightBanCode);
  btn_set_title_display_mc.show(root().configTitleDisplayCode);
  btn_set_top_back_mc.show(root().configTopBackCode);
  btn_set_doubletouch_mc.show(root().configDoubleTouchCode);
}

void SettingMenuMc::unDisplay() {
  HeaderMenu::unDisplay();
  paramDisplayFlg = false;
}

void SettingMenuMc::doNormal() {
  if (displayFlg && !paramDisplayFlg) tellText();
}

void SettingMenuMc::tellText() {
  // Leaving here keeps paramDisplayFlg false, so the next frame tries again. These two keys alone
  // decide whether the record counts as complete.
  if (!data.has("name") || !data.has("wc")) return;
  nameTxt.setText(data.get("name"));
  categoryTxt.setText(data.get("ct") == "-" ? "" : data.get("ct"));
  experienceTxt.setText(data.get("ex"));
  answerCntTxt.setText(data.get("ac"));
  makeCntTxt.setText(data.get("mc"));
  lvTxt.setText(data.get("lv"));
  clearVictoryTxt.setText(data.get("crv"));
  clearPrizeTxt.setText(data.get("crp"));
  timeVictoryTxt.setText(data.get("trv"));
  timePrizeTxt.setText(data.get("trp"));
  workCntTxt.setText(data.get("wc"));
  coinTxt.setText(data.get("tc"));

  // Falls back to 0, which displayByAuthorCode() takes as having no author code and so turns the
  // button off.
  btn_create_on_mc.authorCode = data.number("atc").intOr(0);
  btn_create_on_mc.displayByAuthorCode();
  paramDisplayFlg = true;
  light_mc.display(data.number("ab1").intOr(0));
}

// Leaves data and paramDisplayFlg as they are, so clearing by itself does not make doNormal() fill
// the panel again.
void SettingMenuMc::clearText() {
  for (TextField* field : {&nameTxt, &experienceTxt, &answerCntTxt, &makeCntTxt, &clearVictoryTxt, &clearPrizeTxt,
                           &timeVictoryTxt, &timePrizeTxt, &workCntTxt, &coinTxt}) {
    field->setText("");
  }
  lvTxt.setText("1");
  btn_create_on_mc.authorCode = 0;
  btn_create_on_mc.displayByAuthorCode();
  light_mc.show(LightMc::Locked);
}

void SettingMenuMc::onLight() {
  // Tests the coins in the app's copy of the record; a balance of exactly COIN_LIGHT is enough.
  if (data.number("tc") >= COIN_LIGHT) {
    root().confirm_light_mc.display();
  } else {
    root().alert_nocoin_mc.display();
  }
}

void SettingMenuMc::onGetCoinRoot() { coin_window_mc.display(); }

void SettingMenuMc::onBtnAuthorBookmark() {
  root().unDisplayWindow();
  root().displayTitle("ブックマーク作者一覧");
  root().authorlist_mc.changeCode(AUTHOR_LIST_BOOK);
}

void SettingMenuMc::onBtnCreateOn(int authorCode) { root().onAuthorWork(authorCode, data.get("name")); }

}  // namespace solvane

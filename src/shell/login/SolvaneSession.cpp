/*
 * Holds the root's part in a user's session. A login reply fills the user record, which lives in
 * the settings menu, and drops the lists loaded for the last user; a logout empties panel, store
 * and record in turn. An expired session takes the same way out and then changes the form's frame.
 * The time-out counter's follow-up is chosen here by connectCode.
 */
#include "browse/authors/AuthorListMc.h"
#include "browse/list/WorklistMc.h"
#include "create/CreateMc.h"
#include "events/festival/FestivalPageMc.h"
#include "shell/Solvane.h"
#include "shell/home/MarqueeMc.h"
#include "shell/login/LoginForm.h"
#include "shell/login/LoginMc.h"
#include "shell/login/OrvoUtil.h"
#include "shell/login/ToastMc.h"
#include "shell/settings/SettingMenuMc.h"
#include "solving/board/ShogibanMc.h"

namespace solvane {

using namespace SolvaneConst;

FormVars& Solvane::userRecord() const { return setting_menu_mc.data; }

void Solvane::setUserData(const FormVars& reply) {
  FormVars& record = userRecord();
  // Every key is set even if the reply lacks it, so nothing of the last user remains: without
  // "lv", for instance, the level becomes "1".
  for (const char* key : {"name", "ct"}) record.set(key, reply.has(key) ? reply.text(key) : "-");
  for (const char* key : {"ex", "ac", "mc", "crv", "crp", "trv", "trp", "atc"}) {
    record.set(key, reply.has(key) ? reply.get(key) : "0");
  }
  record.set("lv", reply.has("lv") ? reply.get("lv") : "1");

  // The back buttons reopen these lists as they were left, with the last user's bookmarks and marks.
  worklist_mc.workData.clear();
  authorlist_mc.authorData.clear();

  marquee_mc.marqueeTxt.setText(reply.text("last"));
  onLogo();
  gateTopMenu();

  Clip& marker = login_mc.toast_mc.guest_effect_mc;
  if (OrvoUtil::isGuestName(record.get("name"))) {
    marker.play(ToastMc::Guest);
  } else {
    marker.show(ToastMc::NoGuest);
  }
}

// Clears only the texts on display; exeLogout empties the record behind them.
void Solvane::removeUserInfo() {
  SettingMenuMc& panel = setting_menu_mc;
  for (TextField* field :
       {&panel.nameTxt, &panel.categoryTxt, &panel.experienceTxt, &panel.answerCntTxt, &panel.makeCntTxt, &panel.lvTxt,
        &panel.clearVictoryTxt, &panel.clearPrizeTxt, &panel.timeVictoryTxt, &panel.timePrizeTxt}) {
    field->setText("");
  }
}

bool Solvane::sessionError(const FormVars& reply) {
  if (reply.number("error") != ERROR_SESSION) return false;
  exeLogout();
  // Comes after the logout, which itself ends on FORM_LOGIN and has by then set up the buttons
  // that both frames share.
  login_mc.form_mc.show(OrvoConst::FORM_EXPIRED);
  return true;
}

void Solvane::exeLogout() {
  login_mc.clearUserInfo();
  // Must precede loginReminder, since displayInit looks in the store to decide whether to offer
  // the old login again.
  OrvoUtil::clearSessionKey(store());
  login_mc.loginReminder();
  removeUserInfo();
  userRecord() = {};
  shogiban_mc.forgetReports();
}

// For the lists, a time-out only drops the loading flag. The code is reset at the end, so one
// failure is not acted on twice.
void Solvane::connectError() {
  switch (connectCode) {
    case CONNECT_ERROR_ANSWER: shogiban_mc.connectError(); break;
    case CONNECT_ERROR_FESTIVAL_ANSWER: shogiban_mc.retryForFestivalAnswer(); break;
    case CONNECT_ERROR_WORLLIST: worklist_mc.loadingFlg = false; break;
    case CONNECT_ERROR_FESTIVALLIST: festival_page_mc.loadingFlg = false; break;
    case CONNECT_ERROR_CREATELIST: create_mc.loadingFlg = false; break;
    default: break;
  }
  connectCode = CONNECT_ERROR_NORMAL;
}

}  // namespace solvane

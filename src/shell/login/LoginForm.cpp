/*
 * Sends the typed name and password to the server and moves the form between its frames by the
 * reply's "lc" code. A send from the login or expired frame first asks for a login; if the server
 * answers LOGINCODE_REGIST, the form asks for consent, and only then does yes post the
 * registration. A granted login or update goes through enterWith, while a granted registration
 * hands its key to the panel and the rest to the root. The panel's timer_play_flg holds back a
 * second send while a request is counted.
 */
#include "shell/login/LoginForm.h"

#include "shell/Solvane.h"
#include "shell/login/LoginMc.h"
#include "shell/login/OrvoUtil.h"
#include "shell/login/ToastMc.h"
#include "shell/settings/SettingMenuMc.h"

namespace solvane {

using namespace OrvoConst;
using SolvaneConst::GAME_ID;

namespace {

constexpr auto kNameTaken = "(同一ﾕｰｻﾞ名があります)";

// The code alone does not decide: an "lc" of 2 with an empty key, "0" or NO_KEY still grants
// nothing.
bool grantsLogin(const FormVars& reply) {
  return reply.number("lc") != LOGINCODE_ERROR && OrvoUtil::isSessionKey(reply.get("key"));
}

}  // namespace

void LoginForm::displayInit() {
  show(FORM_LOGIN);
  alert_mc.show(AlertHidden);
  send_btn.setLook(art::primary("ログイン・新規登録"));
  btn_relogin_mc.visible = OrvoUtil::isSessionKey(OrvoUtil::getSessionKeyFromX(store()));
  // A guest login gives up the stored key, so it must not read like a way back to it.
  guest_login_btn.setLook(
      art::filled(btn_relogin_mc.visible ? "前の記録を使わず、新しいゲストではじめる" : "ゲストではじめる"));
  addGuestLoginListener();
}

void LoginForm::addGuestLoginListener() {
  // The stored key is overwritten before the panel asks for a guest, so a later appliInit cannot
  // find the old one.
  guest_login_btn.onPress([this] {
    OrvoUtil::setSessionKeyFromX(store(), NO_KEY);
    panel_.guestLogin();
  });
}

void LoginForm::displayYesNo() {
  show(FORM_REGIST);
  alert_mc.show(AlertHidden);
}

void LoginForm::displayManageInit() {
  show(FORM_MANAGE);
  alert_mc.show(AlertHidden);
  send_btn.setLook(art::primary("この内容で更新する"));
  // This comes before the logout button is set, because isDisplayLogout reads the name from the
  // entry field and not from the panel.
  fill(panel_.getUserName(), panel_.getUserPassword());
  logout_btn.visible = isDisplayLogout();
  // The background's painter reads logout_btn.visible, which was set after the frame was shown.
  redraw();
}

void LoginForm::fill(std::string_view name, std::string_view password) {
  form_name.setText(name);
  form_pass.setText(password);
}

bool LoginForm::isDisplayLogout() const { return OrvoUtil::isGuestName(form_name.text()); }

void LoginForm::onSend() {
  // Errors in the text are told even while a request is out; a valid press in that time is dropped
  // without a word. A guest who leaves the filled-in name as it is gets refused here, because
  // getFormError bars GUEST_NAME.
  if (const auto error = OrvoUtil::getFormError(form_name.text(), form_pass.text())) return panel_.say(*error);
  if (panel_.timer_play_flg) return;
  if (currentFrame() == FORM_MANAGE) {
    connectUpdate();
  } else {
    connectLoginJudge();
  }
}

// Only the manage frame has a logged-in user to go back to. From the others loginReminder shows
// the plain login frame, so closing FORM_EXPIRED leads to FORM_LOGIN.
void LoginForm::onClose() {
  if (currentFrame() == FORM_MANAGE) {
    panel_.normalStatus();
  } else {
    panel_.loginReminder();
  }
}

void LoginForm::onYes() {
  panel_.setUserName(form_name.text());
  panel_.setUserPassword(form_pass.text());
  if (!panel_.timer_play_flg) connectRegist();
}

void LoginForm::onNo() {
  panel_.say("新規登録またはログインします");
  displayInit();
  // displayInit leaves the fields alone, so this puts back the pair that the login reply carried
  // and drops edits made on the confirmation frame.
  fill(heldName_, heldPassword_);
}

void LoginForm::onLogout() {
  if (isDisplayLogout()) root().exeLogout();
}

void LoginForm::onWeb() {
  // The guard lives until the function returns, so a notice told while the page is being opened
  // does not wait for the form to close.
  const ToastMc::FormPress press(panel_.toast_mc);
  root().openServerPage(SolvaneConst::URL_WEB);
}

void LoginForm::onRelogin() { panel_.appliInit(); }

// Takes the fields as they read at this moment. The alert mark of an earlier refusal goes first,
// and an error leaves the frame and the typed text for another try.
void LoginForm::post(const char* path, const FormVars& afterName, ReplyHandler onReply) {
  FormVars fields;
  fields.setText("name", form_name.text());
  fields.setText("pass", form_pass.text());
  fields.merge(afterName);
  alert_mc.show(AlertHidden);
  loader_.request({
      .path = path,
      .fields = std::move(fields),
      .withSession = false,
      .onReply = std::move(onReply),
      .onError = [this](const FormVars&) { panel_.sayServiceError(); },
  });
}

void LoginForm::connectLoginJudge() {
  post(URL_LOGIN_REGIST, {{"game_id", GAME_ID}}, [this](const FormVars& reply) { onCompleteLogin(reply); });
}

void LoginForm::connectRegist() {
  post(URL_REGIST, {{"session_key", panel_.getUserSessionKey()}},
       [this](const FormVars& reply) { onCompleteRegist(reply); });
}

void LoginForm::connectUpdate() {
  post(URL_UPDATE, {{"game_id", GAME_ID}, {"session_key", panel_.getUserSessionKey()}},
       [this](const FormVars& reply) { onCompleteUpdate(reply); });
}

// The two special codes are tested before grantsLogin, which refuses only code 11: a reply with
// code 4 and a usable key would otherwise count as a login.
void LoginForm::onCompleteLogin(const FormVars& reply) {
  if (reply.number("lc") == LOGINCODE_SAME_NAME) return refuse("この名前でﾛｸﾞｲﾝできません｡");
  if (reply.number("lc") == LOGINCODE_REGIST) return doPreRegistExe(reply);
  if (!grantsLogin(reply)) return panel_.sayServiceError();
  enterWith(reply);
}

void LoginForm::doPreRegistExe(const FormVars& reply) {
  if (panel_.isLogin()) return;  // a guest login has overtaken this one
  displayYesNo();
  panel_.say("新規登録します｡よろしいですか?");
  // The pair is taken from the reply, since the fields could have been edited while the request
  // was out.
  heldName_ = reply.text("name");
  heldPassword_ = reply.text("pass");
  fill(heldName_, heldPassword_);
}

void LoginForm::onCompleteRegist(const FormVars& reply) {
  if (reply.number("lc") == LOGINCODE_USER_NONE) {
    // displayInit hides the alert mark, so refuse has to follow it.
    displayInit();
    return refuse(kNameTaken);
  }
  if (reply.number("lc") != LOGINCODE_USER_DONE) return;
  if (!grantsLogin(reply)) return panel_.sayServiceError();

  // No one is logged in until the new key is judged, so going home logs in with it: once, and only there.
  panel_.adoptSessionKey(reply.get("key"));
  root().setUserData(reply);
  // The root has just written the reply's name into this record, or "-" if there was none; the
  // typed name replaces it.
  root().setting_menu_mc.data.set("name", form_name.text());
}

void LoginForm::onCompleteUpdate(const FormVars& reply) {
  if (!panel_.isLogin()) return;  // logged out in the meantime
  if (reply.number("lc") == LOGINCODE_SAME_NAME) return refuse(kNameTaken);
  if (grantsLogin(reply)) return enterWith(reply);
  panel_.sayServiceError();
  // Refills the fields with the name and password the panel still holds, which drops the failed
  // edit. The error text stays, as displayManageInit says nothing.
  if (currentFrame() == FORM_MANAGE) displayManageInit();
}

// The panel takes the reply first: normalStatus does nothing until login_finish_flg is set, and it
// greets by the new name.
void LoginForm::enterWith(const FormVars& reply) {
  panel_.setUserData(reply);
  root().setUserData(reply);
  panel_.normalStatus();
}

void LoginForm::refuse(std::string_view reason) {
  panel_.say(reason);
  alert_mc.show(AlertShown);
}

}  // namespace solvane

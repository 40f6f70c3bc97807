/*
 * Keeps the user's name, password and session key, logs in with a stored key or as a guest, and
 * opens the form when that fails. A good reply sets the user data here first and then in the root,
 * and hides the form. The panel also runs the one frame counter that times requests out: it shows
 * the failure, lets the root act on it and then tells the waiters.
 */
#include "shell/login/LoginMc.h"

#include "art/Theme.h"
#include "shell/Solvane.h"
#include "shell/common/AlertWindowMc.h"
#include "shell/login/LoginForm.h"
#include "shell/login/OrvoUtil.h"
#include "shell/login/ToastMc.h"
#include "shell/settings/SettingMenuMc.h"

namespace solvane {

using namespace OrvoConst;

// The notice place is given in stage units, so it is moved back by the band's origin to fit inside
// the toast. Both indicators share one place.
LoginMc::LoginMc(Seat seat)
    : AppClip(seat),
      form_mc(add<LoginForm>({"form_mc", kStageRect}, *this)),
      toast_mc(add<ToastMc>({"toast_mc", art::kToastBand}, kToastTextEnd,
                            kNoticePlace.moved(-art::kToastBand.x, -art::kToastBand.y))),
      loading_mc(add<LoadingMc>({"loading_mc", kIndicator}, "")),
      loading_mc2(add<LoadingMc>({"loading_mc2", kIndicator}, "余詰を検討中")) {
  toast_mc.onPress([this] { onToast(); });
  // The toast follows each frame the form enters, so code that shows a frame need not tell it.
  form_mc.onEnter([this](int frame) { toast_mc.formSpeaks(frame != FORM_DISAPPEAR); });
}

void LoginMc::appliInit() {
  form_mc.show(FORM_DISAPPEAR);
  const std::string key = OrvoUtil::getSessionKeyFromX(store());
  if (OrvoUtil::isSessionKey(key)) {
    connectLoginJudge(key);
  } else {
    loginReminder();
  }
}

void LoginMc::guestLogin() {
  form_mc.show(FORM_DISAPPEAR);
  connectLoginJudge(NO_KEY);
}

// An error reply opens the form, whereas no reply at all is only passed to the root and the form
// stays hidden.
void LoginMc::connectLoginJudge(const std::string& key) {
  say("ログインしています…");
  loader_.request({
      .path = URL_LOGIN_JUDGE,
      .fields = {{"session_key", key}, {"game_id", SolvaneConst::GAME_ID}},
      .withSession = false,
      .onReply = [this](const FormVars& reply) { onCompleteLoginJudge(reply); },
      .onError = [this](const FormVars&) { loginReminder(); },
      .onNoReply = [this] { root().tellHomeUnreachable(); },
  });
}

void LoginMc::onCompleteLoginJudge(const FormVars& reply) {
  const Number code = reply.number("lc");
  if (code == LOGINCODE_USER_DONE && OrvoUtil::isSessionKey(reply.get("key"))) return doLoginExe(reply);
  // The reminder sets its own text, so the service error must be said after it. Code 2 with key
  // "0" ends in the error text, code 1 in the reminder.
  loginReminder();
  if (code == LOGINCODE_USER_DONE || code == LOGINCODE_ERROR) sayServiceError();
}

void LoginMc::doLoginExe(const FormVars& reply) {
  setUserData(reply);
  timer_play_flg = false;
  form_mc.show(FORM_DISAPPEAR);
  say("ようこそ" + name_ + "さん");
  root().setUserData(reply);
}

void LoginMc::setUserData(const FormVars& reply) {
  loader_.cancel();  // an automatic or guest login that is still out must not undo this one
  name_ = reply.text("name");
  password_ = reply.text("pass");
  adoptSessionKey(reply.get("key"));
  login_finish_flg = true;
}

void LoginMc::adoptSessionKey(const std::string& key) {
  if (!OrvoUtil::isSessionKey(key)) return;
  // A key that is already stored is not written again. If writing fails, the user is told and the
  // key still serves for this run.
  if (key != OrvoUtil::getSessionKeyFromX(store()) && !OrvoUtil::setSessionKeyFromX(store(), key)) {
    root().alert_window_mc.tell(kKeyNotStored);
  }
  setUserSessionKey(key);
}

void LoginMc::clearUserInfo() {
  name_.clear();
  password_.clear();
  sessionKey_.clear();
  login_finish_flg = false;
  // Goes up on each call, so a count kept from before shows that a logout came in between.
  ++logoutCount_;
  form_mc.fill("", "");
  toast_mc.guest_effect_mc.show(ToastMc::NoGuest);
  root().setting_menu_mc.clearText();
}

void LoginMc::loginReminder() {
  // The form drops presses on send and yes while this flag is set.
  timer_play_flg = false;
  say("新規登録またはログインします");
  form_mc.displayInit();
}

void LoginMc::normalStatus() {
  if (!isLogin()) return;
  say("ようこそ" + name_ + "さん｡");
  form_mc.show(FORM_DISAPPEAR);
}

void LoginMc::onToast() {
  // With the form open, a press would refill its fields and lose what was typed.
  if (!isLogin() || form_mc.currentFrame() != FORM_DISAPPEAR) return;
  say("情報を管理します");
  form_mc.displayManageInit();
}

void LoginMc::say(std::string_view text) { toast_mc.msg.setText(text); }

void LoginMc::sayServiceError() { say("通信エラーかサービスを停止しています"); }

void LoginMc::sayHowToRetry() {
  // An open form has its own words in the toast, which must stay.
  if (form_mc.currentFrame() == FORM_DISAPPEAR) say("接続できません。ロゴを押すとやり直します");
}

void LoginMc::startTimer() {
  onEveryFrame([this] { doTimer(); });
  timer_play_flg = true;
  timer_cnt = 0;
}

void LoginMc::doTimer() {
  // With a maximum of 340, calls 1 to 340 return here and call 341 times out.
  if (++timer_cnt <= maxTimeCount) return;
  timer_cnt = 0;
  // The counter is taken down before anyone is told; if one of them started a new counter,
  // clearing it later would stop that one.
  onEveryFrame(nullptr);
  timer_play_flg = false;
  loading_mc2.show(LOADING_STOP);  // it would lie over the failure
  loading_mc.play(LoadingMc::Failed);
  if (!isLogin() || (root().topDisplayFlg && root().loadingFlg)) root().tellHomeUnreachable();
  root().connectError();
  endWaiting(true);
}

void LoginMc::stopTimer() {
  onEveryFrame(nullptr);
  timer_play_flg = false;
  loading_mc.show(LOADING_STOP);
  // Otherwise a later time-out would run the action meant for the request just answered.
  root().connectCode = SolvaneConst::CONNECT_ERROR_NORMAL;
  endWaiting(false);
}

void LoginMc::endWaiting(bool timedOut) {
  // A waiter may send a request, which waits for the next counter.
  for (const std::weak_ptr<TimeOutWaiter>& waiting : std::exchange(awaitingTimeOut_, {})) {
    // The lock skips a waiter that is gone and keeps a living one in being during its call.
    if (const std::shared_ptr<TimeOutWaiter> waiter = waiting.lock()) (*waiter)(timedOut);
  }
}

}  // namespace solvane

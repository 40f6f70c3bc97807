#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "art/Theme.h"
#include "shell/OrvoConnector.h"
#include "shell/common/Screen.h"
#include "shell/login/LoadingMc.h"

namespace solvane {

class LoginForm;
class ToastMc;

/// The login panel: who is logged in, the toast, the loading indicators and the time-out counter of all requests.
class LoginMc : public AppClip {
 public:
  static constexpr int kUsualTimeCount = 340;
  /// The indicators keep to the end of the toast band, and the toast's text keeps clear of them.
  static constexpr Rect kIndicator{348, 53, 126, 28};
  static constexpr double kToastTextEnd = kIndicator.x - 8;
  /// Where passing notices speak on the stage: in the toast band, past the mascot and its guest marker and short of
  /// the indicators, so that they hide neither.
  static constexpr Rect kNoticePlace{48, art::kToastBand.y + 1, kToastTextEnd - 48, art::kToastBand.h - 2};
  static constexpr std::string_view kKeyNotStored = "ログイン情報を保存できません。\rディスクの空きを確かめてください";

  explicit LoginMc(Seat seat);

  LoginForm& form_mc;
  ToastMc& toast_mc;
  LoadingMc& loading_mc;
  LoadingMc& loading_mc2;

  bool login_finish_flg = false;
  bool isLogin() const { return login_finish_flg; }
  int logoutCount() const { return logoutCount_; }

  const std::string& getUserName() const { return name_; }
  void setUserName(std::string name) { name_ = std::move(name); }
  const std::string& getUserPassword() const { return password_; }
  void setUserPassword(std::string password) { password_ = std::move(password); }
  const std::string& getUserSessionKey() const { return sessionKey_; }
  void setUserSessionKey(std::string key) { sessionKey_ = std::move(key); }
  /// Stores a reply's key and uses it from now on. An absent key changes nothing: the old one may be all a guest has.
  void adoptSessionKey(const std::string& key);

  /// Logs in with the stored key, or opens the form.
  void appliInit();
  void guestLogin();
  void connectLoginJudge(const std::string& key);
  void doLoginExe(const FormVars& reply);
  void setUserData(const FormVars& reply);
  void clearUserInfo();

  void loginReminder();
  /// Back to the greeting, if a user is logged in.
  void normalStatus();
  void say(std::string_view text);
  void sayServiceError();
  /// For a login or first information that got no reply: nothing on the home screen shows that the logo asks again.
  void sayHowToRetry();

  int timer_cnt = 0;
  bool timer_play_flg = false;
  int maxTimeCount = kUsualTimeCount;
  void startTimer();
  void doTimer();
  void stopTimer();
  /// Told, with true, when the counter that is running times out, after the route's action; with false when a reply
  /// stops it first, after which it cannot time out. Nothing is told once the waiter is gone.
  using TimeOutWaiter = std::function<void(bool timedOut)>;
  void awaitTimeOut(std::weak_ptr<TimeOutWaiter> waiter) { awaitingTimeOut_.push_back(std::move(waiter)); }

 private:
  void onCompleteLoginJudge(const FormVars& reply);
  void onToast();

  OrvoConnector loader_{*this};
  std::string name_;
  std::string password_;
  std::string sessionKey_;
  int logoutCount_ = 0;
  /// Tells the waiters how the counter ended.
  void endWaiting(bool timedOut);

  std::vector<std::weak_ptr<TimeOutWaiter>> awaitingTimeOut_;
};

}  // namespace solvane

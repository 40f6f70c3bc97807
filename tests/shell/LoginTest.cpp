/*
 * Takes a player through logging in, registering, changing an account and logging out, by filling
 * in the form and answering the requests that result. A guest or a stored key goes through
 * loginJudge, a typed name through login, and a new name through regist and then loginJudge;
 * success leads on to users/getFirstInfo/, so that pending request marks it. Results are read from
 * the toast, from the frame of form_mc, which is 1 once a login has closed it, and from the
 * session key in the store, which a refused login must leave alone.
 */
#include <gmock/gmock.h>

#include "harness/AppTest.h"
#include "shell/Solvane.h"
#include "shell/common/AlertWindowMc.h"
#include "shell/common/EffectMc.h"
#include "shell/login/LoginMc.h"
#include "shell/login/ToastMc.h"
#include "util/Text.h"

namespace solvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// In form data &, + and % have meanings of their own, and the other letters are not ASCII. Sent
// without encoding, this name would arrive cut or changed.
constexpr auto kName = "歩&香+50%";
constexpr auto kServiceError = "通信エラーかサービスを停止しています";

struct Login : AppTest {
  std::string toast() { return text("toast_mc.msg"); }
  std::string storedKey() { return store.read("orvoworks_solvane").get("session_key"); }
  /// The toast's text ends before whatever the indicators draw beside it.
  void expectToastClearOfIndicators() {
    const Clip& message = driver().find("toast_mc.msg");
    const double textEnd = message.toStage().map(message.box()).right();
    for (const char* indicator : {"loading_mc", "loading_mc2"}) {
      const Rect drawn = driver().find(indicator).drawnBounds();
      // An indicator that draws nothing at the moment has no edge to keep clear of.
      if (!drawn.empty()) {
        EXPECT_LE(textEnd, drawn.x) << indicator;
      }
    }
  }
  void send(std::string_view name, std::string_view password = "pw") {
    type("form_name", name);
    type("form_pass", password);
    press("form_mc.send_btn");
  }
  // Builds the server's reply for a result code. The name is percent-encoded, as replies carry it,
  // and an empty key makes a reply that gives none.
  static FormVars account(int code, const char* key = "NEW") {
    return {{"lc", code}, {"key", key}, {"name", percentEncode(kName)}, {"pass", "pw"}};
  }
};

TEST_F(Login, AGuestIsLoggedInAndComesBackByItself) {
  start();
  shot("login");
  EXPECT_EQ(toast(), "新規登録またはログインします");
  EXPECT_FALSE(canPress("btn_relogin_mc"));
  press("form_close_mc");
  press("form_mc.BtnWebMc");
  EXPECT_THAT(browser.opened, ElementsAre("https://app.test/vlm/webs/index"));

  press("guest_login_btn");
  EXPECT_EQ(http.out.back().request.url, "https://app.test/vlm/logins/loginJudge/?90000");
  const FormVars asked = reply("logins/loginJudge/", {{"lc", 2}, {"key", "G"}, {"name", percentEncode("ゲスト12")}});
  // With no key stored, a guest login sends 1 as its session_key. The key G from the reply is
  // stored and goes out with the next request, and again after a restart.
  EXPECT_EQ(asked, (FormVars{{"session_key", 1}, {"game_id", 2}}));
  EXPECT_EQ(toast(), "ようこそゲスト12さん");
  EXPECT_EQ(frame("guest_effect_mc"), 2);
  EXPECT_EQ(reply("users/getFirstInfo/", {{"cnt", 0}}).get("session_key"), "G");
  EXPECT_EQ(toast(), "ようこそゲスト12さん｡");

  start();
  EXPECT_EQ(frame("form_mc"), 1);
  EXPECT_EQ(sent("logins/loginJudge/").get("session_key"), "G");
}

TEST_F(Login, ARefusedKeyIsKeptAndCanBeTriedAgain) {
  storeSessionKey("OLD");
  start();
  // These refusals leave the stored key alone, even code 2 when it brings no key. The first round
  // sees the key in the automatic login, the later ones in the request that btn_relogin_mc sent
  // after a refusal.
  for (const FormVars& refusal : {FormVars{{"lc", 1}}, FormVars{{"error", 2}}, FormVars{{"lc", 2}}}) {
    EXPECT_EQ(reply("logins/loginJudge/", refusal).get("session_key"), "OLD");
    EXPECT_EQ(frame("form_mc"), 2);
    press("btn_relogin_mc");
  }
}

TEST_F(Login, WithoutAReplyTheToastLeadsToTheLogo) {
  const auto leadsToLogo = [this] { return toast().find("ロゴ") != std::string::npos; };
  storeSessionKey("OLD");
  start();
  fail("logins/loginJudge/");
  EXPECT_FALSE(leadsToLogo()) << "until the time-out, a failed connection is as good as no reply";
  frames(341);
  EXPECT_TRUE(leadsToLogo());
  // The press starts a fresh wait, so the hint goes at once and takes another 341 frames to
  // return.
  press("logo_mc");
  EXPECT_FALSE(leadsToLogo());
  frames(341);
  EXPECT_TRUE(leadsToLogo());

  reply("logins/loginJudge/", account(2));
  fail("users/getFirstInfo/");
  frames(341);
  shot("no-reply");
  EXPECT_TRUE(leadsToLogo());
  // Information that could not be loaded is not the same as having no recommendation: these words
  // have to wait for a reply that brings none, as the one below does.
  EXPECT_FALSE(paints("おすすめは、いまはありません"));
  press("logo_mc");
  reply("users/getFirstInfo/", {{"cnt", 0}});
  EXPECT_FALSE(leadsToLogo());
  EXPECT_TRUE(paints("おすすめは、いまはありません"));
}

TEST_F(Login, ALoginByNameEndsAGuestLoginThatIsStillOut) {
  start();
  press("guest_login_btn");
  press("logo_mc");
  send(kName);
  // The guest request went out first and is still unanswered here. If it stayed out, its reply
  // could later replace NEW with the guest's key.
  reply("logins/login/", account(2));
  EXPECT_THAT(pending(), ElementsAre("users/getFirstInfo/")) << "no late guest key can undo it";
  EXPECT_EQ(storedKey(), "NEW");
}

TEST_F(Login, TheFormIsCheckedBeforeItIsSent) {
  start();
  const std::string tooLong = "2文字以上20文字以内でお願いします";
  // The emoji counts as two, so 19 letters and one emoji make 21 and are refused. An invisible
  // character inside a forbidden name does not hide it, and 管理人 is refused for its name even with
  // an empty password.
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {"あ", "pw", tooLong},
      {std::string(21, 'a'), "pw", tooLong},
      {std::string(19, 'a') + "😀", "pw", tooLong},
      {"name", std::string(21, 'p'), tooLong},
      {"元ゲストです", "pw", "名前に禁則文字があります"},
      {"管理人", "", "名前に禁則文字があります"},
      {"管\u200B理人", "pw", "名前に禁則文字があります"},
      {"name\u202E", "pw", "名前に禁則文字があります"},
  };
  for (const auto& [name, password, message] : cases) {
    press("form_close_mc");
    send(name, password);
    EXPECT_EQ(toast(), message) << name;
  }
  EXPECT_THAT(pending(), IsEmpty());
  // Twenty kana are 60 bytes in UTF-8 and still pass, so the limit does not count bytes.
  send("あいうえおかきくけこさしすせそたちつてと");
  send("second");  // not while the first is out
  EXPECT_THAT(pending(), ElementsAre("logins/login/"));
}

TEST_F(Login, ANewNameIsRegisteredAfterAQuestion) {
  start();
  send(kName);
  const FormVars typed{{"name", "%E6%AD%A9%26%E9%A6%99%2B50%25"}, {"pass", "pw"}, {"game_id", 2}};
  EXPECT_EQ(reply("logins/login/", account(4, "")), typed);
  shot("login-register");
  EXPECT_EQ(toast(), "新規登録します｡よろしいですか?");
  // What is typed while the question is open does not count: answering no puts the name that was
  // sent back into the form.
  type("form_name", "changed");
  press("no_btn");
  EXPECT_EQ(text("form_name"), kName);

  press("send_btn");
  reply("logins/login/", account(4, ""));
  press("yes_btn");
  reply("logins/regist/", {{"lc", 1}});
  EXPECT_EQ(toast(), "(同一ﾕｰｻﾞ名があります)");
  EXPECT_EQ(frame("form_mc.alert_mc"), 2);

  press("send_btn");
  reply("logins/login/", account(4, ""));
  press("yes_btn");
  EXPECT_EQ(reply("logins/regist/", account(2)),
            (FormVars{{"name", typed.get("name")}, {"pass", "pw"}, {"session_key", ""}}));
  EXPECT_THAT(pending(), ElementsAre("logins/loginJudge/")) << "one automatic login with the new key";
  EXPECT_EQ(reply("logins/loginJudge/", account(2)).get("session_key"), "NEW");
  EXPECT_EQ(toast(), std::string("ようこそ") + kName + "さん");
  EXPECT_THAT(pending(), ElementsAre("users/getFirstInfo/"));
}

TEST_F(Login, OnlyAReplyWithAKeyLogsIn) {
  storeSessionKey("GUEST");
  start();
  reply("logins/loginJudge/", {{"lc", 1}});
  const std::pair<FormVars, std::string> refusals[] = {
      {account(3), "この名前でﾛｸﾞｲﾝできません｡"},
      {account(11), kServiceError},
      {account(2, ""), kServiceError},
      {{{"error", 2}, {"key", "NEW"}}, kServiceError},
  };
  // Code 3 has words of its own, while code 11, code 2 without a key, and an error that does bring
  // a key share the service message. After each of them the old key has to be still there.
  for (const auto& [refusal, message] : refusals) {
    send(kName);
    reply("logins/login/", refusal);
    EXPECT_EQ(toast(), message);
    EXPECT_EQ(storedKey(), "GUEST");
  }
  press("send_btn");
  reply("logins/login/", account(2));
  EXPECT_EQ(frame("form_mc"), 1);
  EXPECT_EQ(storedKey(), "NEW");
  EXPECT_THAT(pending(), ElementsAre("users/getFirstInfo/"));
}

TEST_F(Login, TheAccountIsManagedFromTheToast) {
  startLoggedIn(1, {}, account(2, kSessionKey));
  press("toast_mc");
  EXPECT_EQ(toast(), "情報を管理します");
  EXPECT_EQ(text("form_name"), kName);
  EXPECT_FALSE(paints("pw"));
  // Logging out is not offered to this named account; the guest in
  // AGuestLogsOutAndLeavesNothingBehind can do it.
  EXPECT_FALSE(canPress("logout_btn"));

  send("taken");
  EXPECT_EQ(reply("logins/update/", {{"lc", 3}}), withSession({{"name", "taken"}, {"pass", "pw"}}));
  EXPECT_EQ(text("form_name"), "taken");
  press("send_btn");
  // Code 2 without a key is no success for a change of name either: the form goes back to the
  // earlier name, and the old key stays.
  reply("logins/update/", {{"lc", 2}, {"name", "taken"}});
  EXPECT_EQ(toast(), kServiceError);
  EXPECT_EQ(text("form_name"), kName);
  EXPECT_EQ(storedKey(), kSessionKey);

  send("fresh");
  reply("logins/update/", {{"lc", 2}, {"key", "NEW"}, {"name", "fresh"}});
  EXPECT_EQ(toast(), "ようこそfreshさん｡");
  EXPECT_EQ(storedKey(), "NEW");
}

/// The form speaks through the toast, so that while it is open no notice lies over its words: one that is showing
/// ends, and one told meanwhile waits for the form to close, if it is not over by then.
TEST_F(Login, TheFormsWordsWinOverEveryNotice) {
  startLoggedIn(1, {}, account(2, kSessionKey));
  const ToastMc& band = root().login_mc.toast_mc;
  // Notices appear in two places, the toast's band and the alert window, and either would lie over
  // the form's words.
  const auto noticeShows = [&] { return isOnStage("toast_mc.notice_mc.body") || isOnStage("alert_window_mc.body"); };
  const auto formSpeaks = [&](const char* words) {
    SCOPED_TRACE(words);
    EXPECT_EQ(toast(), words);
    // toast() reads the text even when it is hidden, so visibility needs a check of its own.
    EXPECT_TRUE(band.msg.visible);
    EXPECT_FALSE(noticeShows());
  };
  const std::pair<const char*, std::function<void()>> notices[] = {
      {"ブックマークしました", [&] { root().effect_mc.show(EffectMc::EFFECT_BOOKMARK_ON); }},
      {"このリンク先は設定されていません", [&] { root().alert_window_mc.tell("このリンク先は設定されていません"); }},
  };
  for (const auto& [words, tell] : notices) {
    SCOPED_TRACE(words);
    tell();
    frames(4);
    ASSERT_TRUE(paints(words));
    ASSERT_TRUE(noticeShows());
    press("toast_mc");
    formSpeaks("情報を管理します");
    shot("account-form-over-notice");
    // Told while the form is open, the notice must stay away through two frames and a refused
    // name, and still be seen once the form closes.
    tell();
    frames(2);
    formSpeaks("情報を管理します");
    send("管理人");
    formSpeaks("名前に禁則文字があります");
    press("form_mc.form_close_mc");
    frames(1);
    EXPECT_TRUE(noticeShows()) << "the notice that waited";
    EXPECT_FALSE(band.msg.visible);
    frames(40);
    EXPECT_FALSE(noticeShows());
    EXPECT_TRUE(band.msg.visible);
  }

  // One that is over before the form closes is not said late.
  press("toast_mc");
  root().effect_mc.doSave();
  // The notice's time runs on while the form holds it back, and 40 frames use it up.
  frames(40);
  press("form_mc.form_close_mc");
  frames(1);
  EXPECT_FALSE(noticeShows());
  EXPECT_EQ(toast(), "ようこそ" + std::string(kName) + "さん｡");
}

TEST_F(Login, ANoticeThatAPressOnTheFormCausesIsSaidOverIt) {
  startLoggedIn(1, {}, account(2, kSessionKey));
  press("toast_mc");
  // Unlike the notices in the test above, this one answers a press on the open form itself.
  // Holding it back would leave that press without a visible result.
  browser.refuses = true;
  press("form_mc.btn_web_mc");
  frames(4);
  EXPECT_TRUE(isOnStage("alert_window_mc.body"));
  EXPECT_EQ(text("alert_window_mc.alertTxt"), "ページを開けませんでした");
  EXPECT_FALSE(root().login_mc.toast_mc.msg.visible) << "it has the form's place for a while";
  shot("account-form-web-page-not-opened");
  frames(40);
  EXPECT_FALSE(isOnStage("alert_window_mc.body"));
  EXPECT_EQ(toast(), "情報を管理します");
  EXPECT_TRUE(root().login_mc.toast_mc.msg.visible);
}

TEST_F(Login, AGuestLogsOutAndLeavesNothingBehind) {
  startLoggedIn(9, {}, {{"name", percentEncode("ゲスト12")}, {"pass", "secret"}});
  press("logo_mc");
  press("toast_mc");
  shot("login-manage");
  press("logout_btn");
  EXPECT_EQ(text("form_name") + text("form_pass") + storedKey(), "");

  // What was asked for the old guest does not touch the new one.
  press("guest_login_btn");
  // An error 1 opens the form, as the next test shows. Here it answers the request sent before the
  // logout, so it must not disturb the guest login that is on its way.
  reply("users/getFirstInfo/", {{"error", 1}});
  EXPECT_EQ(frame("form_mc"), 1);
}

TEST_F(Login, AnExpiredSessionOpensTheFormAndClosesEveryGate) {
  startLoggedIn(9);
  press("logo_mc");
  reply("users/getFirstInfo/", {{"error", 1}});
  shot("login-expired");
  EXPECT_EQ(frame("form_mc"), 5);
  EXPECT_EQ(storedKey(), "");
  EXPECT_TRUE(canPress("guest_login_btn"));

  // Without a key the way home sends nothing and opens the form. Level 9 had opened the events, so
  // frame 2 shows that the old level no longer counts.
  press("logo_mc");
  EXPECT_THAT(pending(), IsEmpty());
  EXPECT_EQ(frame("form_mc"), 2);
  EXPECT_EQ(frame("top_menu_3"), 2);
}

TEST_F(Login, TheTimeOutComesOnThe341stFrameAndALateReplyStillCounts) {
  start();
  send(kName);
  frames(340);
  EXPECT_THAT(frame("loading_mc"), testing::AllOf(testing::Ge(2), testing::Lt(15)));
  frames(1);
  EXPECT_EQ(frame("loading_mc"), 15);
  frames(8);
  shot("time-out");
  reply("logins/login/", account(2));
  EXPECT_EQ(storedKey(), "NEW");
}

TEST_F(Login, TheTimeOutOfALongCheckIsNotCoveredByItsIndicator) {
  startLoggedIn();
  // A long check has an indicator with words of its own, which must go at the time-out so that the
  // error can be read.
  OrvoConnector(root()).requestForCheck({.path = "createChecks/yozumeCheck/"});
  frames(341);
  EXPECT_TRUE(paints("通信エラー"));
  EXPECT_FALSE(paints("余詰を検討中"));
}

TEST_F(Login, TheToastKeepsClearOfTheIndicators) {
  startLoggedIn();
  press("logo_mc");
  frames(341 + 8);
  EXPECT_EQ(toast(), "接続できません。ロゴを押すとやり直します");
  EXPECT_TRUE(paints("通信エラー"));
  shot("time-out-at-home");
  expectToastClearOfIndicators();

  // Measured a second time with the long check's words, which differ from the error's and so may
  // reach a different distance towards the toast.
  OrvoConnector(root()).requestForCheck({.path = "createChecks/yozumeCheck/"});
  frames(2);
  EXPECT_TRUE(paints("余詰を検討中"));
  shot("long-check");
  expectToastClearOfIndicators();
}

}  // namespace
}  // namespace solvane

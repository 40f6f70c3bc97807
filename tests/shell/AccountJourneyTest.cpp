/*
 * Types into the login form of the running app and follows the answer of a test server through to
 * the greeting. The app's stored records and the server's data outlive a start(), so each test
 * chooses which of them to keep, wipe or age before it starts or sends again.
 */
#include "core/Rules.h"
#include "harness/JourneyTest.h"
#include "shell/Solvane.h"
#include "shell/login/LoginMc.h"

namespace solvane {
namespace {

using AccountJourney = JourneyTest;

TEST_F(AccountJourney, AGuestTakesANameAndLogsInWithItElsewhere) {
  // The characters &, + and % have a meaning in form encoding, so a name sent or stored unescaped
  // would come back changed.
  const std::string name = "歩&香+50%";
  startAs(server.guest(2));
  shot("home");
  press("toast_mc");
  type("form_name", name);
  type("form_pass", "合言葉");
  press("send_btn");
  EXPECT_EQ(text("toast_mc.msg"), "ようこそ" + name + "さん｡");

  server.restart();
  start();
  EXPECT_EQ(text("toast_mc.msg"), "ようこそ" + name + "さん｡");

  // Without its stored record the app has to ask for the name again, as it would on another
  // device.
  store.records.erase("orvoworks_solvane");
  start();
  type("form_name", name);
  type("form_pass", "違う言葉");
  press("send_btn");
  EXPECT_EQ(frame("form_mc"), 2);
  type("form_pass", "合言葉");
  press("send_btn");
  press("icon_setting_mc");
  frames(1);
  EXPECT_EQ(text("setting_menu_mc.lvTxt"), "2");
}

TEST_F(AccountJourney, ANameThatWasGuessedAtIsRefusedForAWhileEvenWithItsPassword) {
  server.registered("はなこ", "合言葉");
  FormVars guess;
  guess.setText("name", "はなこ");
  guess.setText("pass", "guess");
  // These guesses go straight to the server and use up exactly the failures allowed, so the form's
  // first try is already refused.
  for (int failure = 0; failure < server::rules::kLoginFailuresAllowed; ++failure) server.post("logins/login/", guess);

  start();
  type("form_name", "はなこ");
  type("form_pass", "合言葉");
  press("send_btn");
  EXPECT_EQ(text("toast_mc.msg"), "この名前でﾛｸﾞｲﾝできません｡");
  EXPECT_EQ(frame("form_mc"), 2);
  EXPECT_EQ(frame("form_mc.alert_mc"), 2);

  server.advanceClock(server::rules::kLoginFailureWindow);
  // The form still holds the name and password, so they are not typed again.
  press("send_btn");
  EXPECT_EQ(text("toast_mc.msg"), "ようこそはなこさん｡");
}

TEST_F(AccountJourney, ANewNameRegisters) {
  start();
  type("form_name", "はなこ");
  type("form_pass", "pw");
  press("send_btn");
  press("yes_btn");
  EXPECT_EQ(text("toast_mc.msg"), "ようこそはなこさん｡");
  EXPECT_EQ(frame("top_menu_1"), 1);
}

TEST_F(AccountJourney, ARegistrationWhoseReplyWasLostLogsInWhenSentAgain) {
  start();
  type("form_name", "はなこ");
  type("form_pass", "pw");
  press("send_btn");
  lostReplyTo = "logins/regist/";
  press("yes_btn");
  EXPECT_EQ(frame("form_mc"), 3);
  // The form sends again once the request has timed out.
  frames(root().login_mc.maxTimeCount + 1);
  press("yes_btn");
  EXPECT_EQ(text("toast_mc.msg"), "ようこそはなこさん｡");
}

}  // namespace
}  // namespace solvane

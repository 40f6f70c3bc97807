/*
 * Plays the home screen in a simulated app: tests press clips by name, answer or fail the requests
 * that are out, let frames pass, and then read texts, clip frames and what is still pending.
 * reply() answers a request and also returns the fields it had carried, so one line can check both
 * directions. Time moves by frames() and ad draws are set through random.value, which lets
 * time-outs, animations and chances be checked at their exact limits.
 */
#include <gmock/gmock.h>

#include <functional>

#include "harness/AppTest.h"
#include "harness/Cover.h"
#include "shell/Solvane.h"
#include "shell/common/EffectMc.h"
#include "shell/home/MarqueeMc.h"
#include "util/Text.h"

namespace solvane {
namespace {

using testing::IsEmpty;

using Home = AppTest;

TEST_F(Home, FirstInformationFillsTheItems) {
  startLoggedIn();
  EXPECT_EQ(text("title_bar_mc.titleTxt"), "Solvane");
  EXPECT_EQ(text("recommendNoTxt") + " " + text("workcntTxt"), "18 320");
  EXPECT_EQ(store.read("orvoworks_solvane_marquee1").get("marquee"), text("marqueeTxt"));

  // A digit d stands on frame d + 2, and frame 12 is blank. So 9 gives a blank tens place and
  // frame 11, 19 gives frames 3 and 11, and -4 is drawn like 0.
  const std::tuple<int, int, int> badges[] = {{0, 12, 2}, {9, 12, 11}, {10, 3, 2}, {19, 3, 11}, {-4, 12, 2}};
  for (const auto& [count, tens, ones] : badges) {
    press("logo_mc");
    EXPECT_EQ(reply("users/getFirstInfo/", {{"cnt", count}}), withSession());
    EXPECT_EQ(std::pair(frame("top_menu_2.unit2"), frame("top_menu_2.unit1")), std::pair(tens, ones)) << count;
  }
  press("top_menu_1");  // there is no recommended work, and no newest
  press("top_menu_2");
  EXPECT_THAT(pending(), IsEmpty());
}

TEST_F(Home, TwoItemsWaitForFirstInformationAndAnErrorChangesNothing) {
  startLoggedIn();
  press("logo_mc");
  EXPECT_EQ(text("top_menu_1.noteTxt"), "読み込み中…");
  press("top_menu_1");
  press("top_menu_6");
  EXPECT_THAT(pending(), testing::ElementsAre("users/getFirstInfo/"));
  // The refusal carries values too, and they must not be taken over: item 6 still sends nothing,
  // and the coins stay at 100 although tc says 0.
  reply("users/getFirstInfo/", {{"error", 2}, {"cnt", 1}, {"tc", 0}});
  press("top_menu_6");
  EXPECT_THAT(pending(), IsEmpty());
  press("icon_setting_mc");
  frames(1);
  EXPECT_EQ(text("coinTxt"), "100");
}

TEST_F(Home, AHomeThatCouldNotBeLoadedSaysSoAndLoadsAgainWhenAsked) {
  const std::pair<const char*, std::function<void()>> failures[]{
      {"refused",
       [this] {
         reply("users/getFirstInfo/", {{"error", 2}});
       }},
      {"no connection",
       [this] {
         fail("users/getFirstInfo/");
         frames(340);
         EXPECT_EQ(text("top_menu_1.noteTxt"), "読み込み中…") << "nothing happens until the time-out";
         frames(1);
       }},
      {"no reply in time", [this] { frames(341); }},
  };
  for (const auto& [why, failure] : failures) {
    SCOPED_TRACE(why);
    startLoggedIn();
    press("logo_mc");
    failure();
    EXPECT_EQ(text("top_menu_1.noteTxt"), "読み込めません。押すとやり直します");
    shot(std::string("home-failed-") + why);
    press("top_menu_1");
    // The request that was given up, if it is still out, is not heard any more.
    if (pending().size() > 1) fail("users/getFirstInfo/");
    reply("users/getFirstInfo/", {{"cnt", 0}, {"rc", 18}});
    EXPECT_EQ(frame("top_menu_1"), 1);
    EXPECT_EQ(text("recommendNoTxt"), "18");
  }

  // Here the login itself fails, before first information could be asked for. The item shows the
  // same note, but pressing it has to begin again with the login, whose reply then leads to the
  // request for first information.
  storeSessionKey(kSessionKey);
  start();
  fail("logins/loginJudge/");
  frames(341);
  EXPECT_EQ(text("top_menu_1.noteTxt"), "読み込めません。押すとやり直します");
  press("top_menu_1");
  reply("logins/loginJudge/", {{"lc", 2}, {"key", kSessionKey}, {"name", percentEncode("たろう")}, {"lv", 1}});
  reply("users/getFirstInfo/", {{"cnt", 0}, {"rc", 18}});
  EXPECT_EQ(text("recommendNoTxt"), "18");
}

TEST_F(Home, LateFirstInformationIsStoredButDrawsNoItemOverAnotherScreen) {
  startLoggedIn();
  press("logo_mc");
  press("top_menu_7");
  reply("users/getFirstInfo/", {{"cnt", 1}, {"rc", 5}, {"nw", 6}, {"wc", 6}, {"tc", 55}});
  for (const char* item : {"top_menu_1", "top_menu_2", "top_menu_6"}) EXPECT_EQ(frame(item), 3);
  press("icon_setting_mc");
  frames(1);
  EXPECT_EQ(text("coinTxt"), "55");
}

TEST_F(Home, LevelsOpenEventsAndCreation) {
  // Events open at level 4 and creation at level 7. Frame 2 is a closed item and frame 1 an open
  // one, so level 6 gives 1 and 2. A press takes an open item to frame 3 and leaves a closed one
  // where it is.
  const std::tuple<int, int, int> cases[] = {{3, 2, 2}, {4, 1, 2}, {6, 1, 2}, {7, 1, 1}};
  for (const auto& [level, events, creation] : cases) {
    startLoggedIn(level);
    EXPECT_EQ(std::pair(frame("top_menu_3"), frame("top_menu_5")), std::pair(events, creation)) << level;
    press("top_menu_5");
    EXPECT_EQ(frame("top_menu_5"), level >= 7 ? 3 : 2);
  }
}

TEST_F(Home, TheNewsLineRunsAndStartsAgain) {
  startLoggedIn(1, {{"last", "abcd"}});
  frames(14);
  // The line moves 5 to the left on each frame from x = 12, so after 14 frames it is at 12 - 70 =
  // -58. The next frame puts it back at 12.
  EXPECT_EQ(driver().find("marquee_mc").x, -58);
  frames(1);
  EXPECT_EQ(driver().find("marquee_mc").x, 12);
}

TEST_F(Home, WhileItsOwnServerCannotStartTheNewsLineSaysWhyInTheServersWords) {
  startLoggedIn(1, {{"last", "abcd"}});
  const std::string why = "cannot listen on port 40123: Address already in use";
  const std::string said = std::string(MarqueeMc::kServerTrouble) + why;
  childServer.words = why;
  frames(1);
  shot("server-trouble");
  EXPECT_TRUE(paints(said));
  EXPECT_FALSE(paints("abcd"));
  EXPECT_EQ(driver().find("marquee_mc").x, 12 - 5) << "from its start";

  press("top_menu_6");
  reply("works/getAllWorkList/1", {{"maxpage", 1}});
  EXPECT_TRUE(paints(said)) << "on the list as well";
  // Empty words mean that the server has no trouble; the news has to return on the next frame,
  // without a new reply.
  childServer.words.clear();
  frames(1);
  EXPECT_FALSE(paints(said));
  EXPECT_TRUE(paints("abcd"));
}

TEST_F(Home, QuittingAsksFirst) {
  startLoggedIn();
  press("game_close_mc");
  shot("quit");
  EXPECT_FALSE(canPress("top_menu_1"));
  press("game_close_confirm_mc.no");
  EXPECT_FALSE(hasQuit);
  press("game_close_mc");
  press("game_close_confirm_mc.yes");
  EXPECT_TRUE(hasQuit);
}

TEST_F(Home, EffectsEndByThemselvesAndBlockNothing) {
  startLoggedIn();
  // Shows an effect, checks that the control can be pressed in the middle of it, and counts frames
  // until effect_mc leaves the frame with the effect's number. The count starts at 12 because
  // those frames have already run, and stops at 99 so that an effect without an end fails the test
  // instead of hanging it.
  const auto expectToEnd = [this](int effect, const char* control) {
    root().effect_mc.show(effect);
    frames(12);
    if (effect <= 10) shot("effect-" + std::to_string(effect));
    EXPECT_TRUE(canPress(control));
    int lasted = 12;
    for (; frame("effect_mc") == effect && lasted < 99; ++lasted) frames(1);
    EXPECT_LE(lasted, 36) << effect;
    // An animation is on its first frame when it is shown.
    if (effect == 2 || effect == 7 || effect == 17) {
      EXPECT_EQ(lasted + 1, effect == 7 ? 26 : 25);
    }
  };
  for (const int effect : {9, 10, 11, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}) expectToEnd(effect, "top_menu_7");
  root().effect_mc.connectError(EffectMc::Failure::Refused);
  frames(12);
  shot("effect-10-refused");
  // The celebrations give way to the menu of the home screen: they play where no screen is open.
  root().unDisplayWindow();
  for (const int effect : {2, 4, 6, 7}) expectToEnd(effect, "icon_help_mc");
}

/// The seal comes down from above its place at a larger size: over the whole of that way it may cover no control. The
/// help's first page has its web button just outside the place where the seal comes to rest.
TEST_F(Home, ACelebrationPaintsOverNoControlAnywhereOnItsWay) {
  usesRealFonts = true;
  startLoggedIn();
  press("icon_help_mc");
  ASSERT_TRUE(canPress("help_menu_mc.btn_web_mc"));
  root().effect_mc.doLevelUp();
  EXPECT_EQ(frame("effect_mc"), EffectMc::Idle) << "the web button lies on its way, if not where it comes to rest";
  // The watch goes on after the check for Idle, so a celebration that began late would be caught
  // as well.
  for (int frame = 0; frame < 40; ++frame) {
    EXPECT_THAT(controlsUnderEffects(stage()), IsEmpty()) << "at frame " << frame;
    frames(1);
  }
}

TEST_F(Home, TheFestivalStartShowsItsNumberUpToTen) {
  startLoggedIn();
  // The digits use the same frames as the menu's badges: 7 gives 12 and 9. Numbers above ten are
  // drawn as ten, so 12 gives the same pair as 10.
  const std::tuple<int, int, int> cases[] = {{0, 12, 2}, {7, 12, 9}, {10, 3, 2}, {12, 3, 2}};
  for (const auto& [number, tens, ones] : cases) {
    root().effect_mc.doFestivalStart(number);
    frames(5);
    EXPECT_EQ(frame("effect_mc.unit1"), 12) << "blank until the seventh frame";
    frames(1);
    EXPECT_EQ(std::pair(frame("effect_mc.unit2"), frame("effect_mc.unit1")), std::pair(tens, ones)) << number;
  }
}

TEST_F(Home, TheSixteenthWayHomeInAMinuteShowsAnInterstitial) {
  startLoggedIn();  // the login's own way home counts
  for (int i = 0; i < 14; ++i) press("logo_mc");
  EXPECT_FALSE(isOnStage("interstitial_mc"));
  press("logo_mc");
  shot("interstitial");
  press("interstitial_mc.close_btn");

  // 60 times 18 frames make the minute, after which the earlier ways home no longer count. Fifteen
  // new ones stay one short of the sixteenth.
  frames(60 * 18);
  for (int i = 0; i < 15; ++i) press("logo_mc");
  EXPECT_FALSE(isOnStage("interstitial_mc"));
}

TEST_F(Home, AdsComeByTheirChances) {
  startLoggedIn(5);
  // The banner is renewed for draws below 0.2, the limit itself excluded. Two calls 54 frames
  // apart move it on by one frame, not two.
  for (const auto& [draw, refreshed] : {std::pair{0.2, false}, std::pair{0.199, true}}) {
    const int banner = frame("banner_mc");
    random.value = draw;
    root().displayPreAd();
    frames(54);
    root().displayPreAd();
    frames(200);
    EXPECT_EQ(frame("banner_mc") - banner, refreshed ? 1 : 0);
  }

  // The limit is 0.51, again excluded. The draw without an ad comes first, because nothing in the
  // loop takes webView off the stage.
  for (const auto& [draw, shown] : {std::pair{0.51, false}, std::pair{0.509, true}}) {
    random.value = draw;
    root().displayAdCollect();
    EXPECT_EQ(isOnStage("webView"), shown);
  }

  random.value = 1.5 / 190;
  // The same draw serves all three rounds, so the missing offer in the second comes from the one
  // before it, and the third shows that a single work is skipped.
  for (const bool offered : {true, false, true}) {  // the work after an offer gets no draw
    root().rootPreLoadWithProb();
    root().displayInterAd();
    EXPECT_EQ(isOnStage("interstitial_mc"), offered);
    if (offered) press("interstitial_mc.close_btn");
  }
}

}  // namespace
}  // namespace solvane

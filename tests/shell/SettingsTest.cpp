/*
 * Drives the settings panel and the coin windows through a simulated app, then checks a few helper
 * functions directly. The panel tests log in through canned replies, press clips by path and read
 * results back as frame numbers, text fields, stored records or opened addresses. The record store
 * outlives a second login within one test, which is how saved settings are shown to last. The
 * plain tests at the end need no running app.
 */
#include <gmock/gmock.h>

#include "harness/AppTest.h"
#include "shell/Solvane.h"
#include "shell/SolvaneUtil.h"
#include "shell/board/BoardDesign.h"
#include "shell/board/PieceClip.h"

namespace solvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The paths of the boards and pieces under `clip` that do not show design 2.
void collectOtherDesigns(const Clip& clip, const std::string& path, std::vector<std::string>& found) {
  const auto* piece = dynamic_cast<const PieceClip*>(&clip);
  const bool board = dynamic_cast<const BoardArt*>(&clip) != nullptr;
  // A board must stand on frame 2 exactly, while a piece passes on any frame above 40, because
  // design 2 lies 40 frames after design 1: the same piece is on 29 in one and on 69 in the other.
  // Pieces with an empty xybn are left out.
  if ((board && clip.currentFrame() != 2) || (piece && !piece->xybn.empty() && clip.currentFrame() <= 40)) {
    found.push_back(path);
  }
  for (const auto& child : clip.children()) collectOtherDesigns(*child, path + "." + child->name(), found);
}

struct SettingsPanel : AppTest {
  void open() {
    press("icon_setting_mc");
    frames(1);
  }
};

// The panel is opened between the two replies, so it is first seen without the name and must then
// fill itself while already open.
TEST_F(SettingsPanel, FillsItselfAsSoonAsTheRecordIsWhole) {
  storeSessionKey(kSessionKey);
  start();
  reply("logins/loginJudge/",
        {{"lc", 2}, {"key", kSessionKey}, {"name", "%E6%AD%A9"}, {"lv", 8}, {"ex", 1250}, {"trp", 4}});
  open();
  EXPECT_EQ(text("setting_menu_mc.nameTxt"), "");
  reply("users/getFirstInfo/", {{"cnt", 0}, {"wc", 320}, {"mc", 2}, {"tc", 45}, {"ab1", 23}});
  frames(1);
  shot("settings");

  const std::pair<const char*, const char*> texts[] = {
      {"nameTxt", "歩"},     {"lvTxt", "8"},      {"experienceTxt", "1250"}, {"answerCntTxt", "0"},
      {"timePrizeTxt", "4"}, {"makeCntTxt", "2"}, {"workCntTxt", "320"},     {"coinTxt", "45"},
  };
  for (const auto& [field, value] : texts) EXPECT_EQ(text(std::string("setting_menu_mc.") + field), value);
  // Each digit of ab1 shows one frame past its value, so 23 puts unit2 on frame 3 and unit1 on
  // frame 4.
  EXPECT_EQ(std::pair(frame("light_mc.unit2"), frame("light_mc.unit1")), std::pair(3, 4));
  press("setting_menu_mc.BtnHeadCloseMc");
  EXPECT_EQ(frame("setting_menu_mc"), 1);
}

TEST_F(SettingsPanel, SettingsStepAndOutlastTheRun) {
  startLoggedIn();
  open();
  for (const char* button :
       {"btn_design_mc", "btn_config_light_mc", "btn_set_title_display_mc", "btn_set_doubletouch_mc"}) {
    press(button);
  }
  // The background steps from 5 back to 1. The extra press at the end leaves it on 2, the code
  // expected after the restart below.
  for (const int background : {2, 3, 4, 5, 1, 2}) {
    press("btn_set_top_back_mc.btn_config_design_mc");
    EXPECT_EQ(frame("top_back_mc"), background);
    press("icon_setting_mc");
    shot("background-" + std::to_string(background));
    open();
  }

  // The second login starts from the same store, so the frames below can only match if the codes
  // were saved and read again.
  startLoggedIn();
  open();
  const std::tuple<const char*, const char*, int> kept[] = {
      {"btn_design_mc", "designcode", 2},
      {"btn_config_light_mc", "lightbancode", 2},
      {"btn_set_title_display_mc", "titledisplay", 2},
      {"btn_set_top_back_mc", "topbackcode", 2},
      {"btn_set_doubletouch_mc", "doubletouch", 1},
  };
  for (const auto& [button, word, code] : kept) {
    EXPECT_EQ(frame(button), code) << button;
    // Each setting has a record of its own, with the code as its sole field. For the design the
    // name is orvoworks_solvane_config_designcode1.
    EXPECT_EQ(store.read(std::string("orvoworks_solvane_config_") + word + "1"), (FormVars{{"code", code}}));
  }
}

TEST_F(SettingsPanel, AStoredDesignShowsOnEveryBoardFromTheFirstFrame) {
  // The code has to be stored before the login, since the boards are examined right after it with
  // no frames run in between.
  SolvaneUtil::setConfigDesignCode(store, 2);
  startLoggedIn();
  std::vector<std::string> others;
  collectOtherDesigns(root(), "root", others);
  EXPECT_THAT(others, IsEmpty());

  press("top_menu_1");
  // The request for the work is still unanswered here, so the design cannot depend on the reply.
  EXPECT_EQ(frame("shogiban_mc.shogiban_design_mc"), 2) << "while the work is on its way";
  shot("board-opening-design-2");
}

TEST_F(SettingsPanel, LightsAndCoinsAreLockedBelowLevelFour) {
  startLoggedIn(3, {{"ab1", 7}});
  open();
  shot("settings-locked");
  EXPECT_EQ(frame("light_mc"), 3);
  EXPECT_FALSE(canPress("BtnLightMc"));
  press("setting_menu_mc.BtnGetCoinRootMc");
  EXPECT_EQ(frame("setting_menu_mc.coin_window_mc"), 1);
}

TEST_F(SettingsPanel, ALightNeedsTenCoins) {
  // Ten coins is the lowest sum that passes, and an empty count is treated as too few. A failing
  // case must stay last, because the steps after the loop use the alert it leaves open.
  for (const auto& [coins, enough] : {std::pair{"10", true}, std::pair{"", false}, std::pair{"9", false}}) {
    startLoggedIn(4, {{"tc", coins}});
    open();
    press("BtnLightMc");
    EXPECT_EQ(frame("confirm_light_mc"), enough ? 2 : 1);
    EXPECT_EQ(frame("alert_nocoin_mc"), enough ? 1 : 2);
  }
  shot("no-coins");
  press("alert_nocoin_mc.BtnGetCoinRootMc");
  press("alert_nocoin_mc.coin_window_mc.BtnCloseMc");
  press("alert_nocoin_mc.BtnCloseMc");
  EXPECT_EQ(frame("alert_nocoin_mc"), 1);
}

TEST_F(SettingsPanel, TheCoinWindowOpensTheServersPages) {
  // The key holds an ampersand and a space to show that it is percent-encoded in the address, as
  // a%26b%20c.
  startLoggedIn(4, {}, {{"key", "a&b c"}});
  open();
  press("setting_menu_mc.BtnGetCoinRootMc");
  shot("coins");
  for (const char* button :
       {"BtnTumecoinMc", "BtnGetCoinCarewardMc", "BtnGetCoinAppMc", "BtnGetCoinAnimaPlayMc", "BtnCoinHistoryMc"}) {
    press(button);
  }
  EXPECT_THAT(browser.opened, ElementsAre("https://app.test/vlm/rewards/getQuorrelPage/?session_key=a%26b%20c",
                                          "https://app.test/vlm/rewards/getCarewardAndroidPage/?user_id=12",
                                          "https://app.test/vlm/rewards/coinHistory/ user_id=12"));
  // Leaving the panel with the coin window open must not bring that window back on the next
  // opening.
  press("icon_setting_mc");
  open();
  EXPECT_EQ(frame("setting_menu_mc.coin_window_mc"), 1);
}

TEST(SolvaneUtil, PieceFramesComeFromNumberCodeAndDesign) {
  EXPECT_EQ(SolvaneUtil::getKomaFrameFromXybn(40, "0811", 1), 29);
  EXPECT_EQ(SolvaneUtil::getKomaFrameFromXybn(40, "0811", 2), 69);
  EXPECT_EQ(SolvaneUtil::getKomaFrameFromXybn(1, "5502", 1), 11);
  EXPECT_EQ(SolvaneUtil::getKomaFrameFromXybn(38, "4412", 1), 37);
  // Piece numbers end at 40, and 41 yields kind 0.
  EXPECT_EQ(SolvaneUtil::getKomaKindFromKomaNumber(41), 0);
}

TEST(SolvaneUtil, MarkersBecomeLineBreaksEvenAtTheStart) {
  EXPECT_EQ(SolvaneUtil::transReturnString("@velmoracr@a@velmoracr@"), "\ra\r");
  // At most 101 markers are replaced in one call, so of 102 bars the last one stays.
  EXPECT_EQ(SolvaneUtil::transReturnString("a" + std::string(102, '|'), "|"), "a" + std::string(101, '\r') + "|");
}

TEST(Settings, AShareNeedsThePostIntent) {
  EXPECT_EQ(Settings{}.shareUrl("詰"), "");
  // Lines starting with # are skipped, spaces around the equals sign are dropped, and only the
  // first equals sign splits a line, so the value ending in ?x=1 stays whole.
  const Settings settings =
      Settings::parse("# a note\npost_intent = https://s.test/i\nintroduction_page=https://a.test/?x=1\n");
  EXPECT_EQ(
      settings.shareUrl("詰"),
      "https://s.test/i?related=orvoworks&source=tweetbutton&text=%E8%A9%B0 +%23shogi+https%3A%2F%2Fa.test%2F%3Fx%3D1");
}

}  // namespace
}  // namespace solvane

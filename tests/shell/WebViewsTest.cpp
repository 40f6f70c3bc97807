/*
 * Checks that the web views, the information page on the home screen and the ad strip under a
 * result, never take presses meant for something lying over them. Helpers bring the app to one of
 * these two screens with a page that is a single link, so one tap at a shared point tells whether
 * the view is active: the browser either receives that link or nothing. Panels are described as
 * data, with the presses that open and close them, and run through the same checks. The list of
 * opened addresses must be empty before each round, so the helpers clear it.
 */
#include <gmock/gmock.h>

#include <vector>

#include "harness/AppTest.h"
#include "harness/Solving.h"
#include "shell/Solvane.h"
#include "support/SampleWorks.h"
#include "util/Text.h"

namespace solvane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The user number is appended by each test: 0 while no user number is known, 12 after
// startLoggedIn().
constexpr auto kInformation = "https://app.test/vlm/webs/information?user_id=";
constexpr auto kStrip = "https://app.test/vlm/advertises/display_slv_4_3";
constexpr auto kAdvertiser = "https://shop.test/";
/// Within both views.
constexpr Point kInViews{240, 600};

/// A page that is one link wherever it is pressed.
std::string pageOfOneLink(const std::string& address) {
  // Long text makes the link cover the tapped point. The string is built from dots first because
  // the fill constructor repeats a single char, and 詰 takes several bytes in UTF-8.
  return "<a href=\"" + address + "\">" + replaceAll(std::string(300, '.'), ".", "詰") + "</a>";
}

/// A panel that opens over a screen that carries a web view, by pressing these in turn, and closes again.
struct Panel {
  const char* path;
  std::vector<const char*> opening;
  std::vector<const char*> closing;
  /// Some panels give the banner its chance as they open, and that takes the ad strip away for good.
  bool stripReturns;
};

const Panel kQuitDialog{"game_close_confirm_mc", {"game_close_mc"}, {"game_close_confirm_mc.no"}, true};
const Panel kManagementForm{"form_mc", {"toast_mc"}, {"form_close_mc"}, true};
const Panel kHelp{"help_menu_mc", {"icon_help_mc"}, {"help_menu_mc.btn_head_close_mc"}, true};
const Panel kSearchMenu{"answer_menu_mc", {"icon_answer_mc"}, {"answer_menu_mc.btn_head_close_mc"}, false};
const Panel kSettings{"setting_menu_mc", {"icon_setting_mc"}, {"setting_menu_mc.btn_head_close_mc"}, false};
// This alert lies over the settings panel, so it takes two presses to open and is closed before
// the panel beneath it. It appears only with fewer than ten coins and at a level where the light
// is unlocked.
const Panel kNoCoinAlert{"alert_nocoin_mc",
                         {"icon_setting_mc", "setting_menu_mc.light_mc"},
                         {"alert_nocoin_mc.BtnCloseMc", "setting_menu_mc.btn_head_close_mc"},
                         false};

class WebViews : public AppTest {
 protected:
  void pressAll(const std::vector<const char*>& paths) {
    for (const char* path : paths) press(path);
  }

  /// The web view is gone, and a press where it lay reaches the panel and opens nothing.
  void expectClear(const char* view, const char* panel) {
    EXPECT_FALSE(isOnStage(view));
    // Looks up what lies under the point as well as tapping it, since an empty browser list alone
    // would also result from a tap that hit nothing.
    EXPECT_THAT(stage().pathAt(kInViews), Contains(&driver().find(panel)));
    tap(kInViews);
    EXPECT_THAT(browser.opened, IsEmpty());
  }

  /// And it follows its link once it shows again.
  void expectLinkOpens(const char* view, const std::string& link) {
    EXPECT_TRUE(isOnStage(view));
    tap(kInViews);
    // The list must hold this link and no other, so an address left from an earlier step would
    // fail here.
    EXPECT_THAT(browser.opened, ElementsAre(link));
  }

  void homeWithInformation(int level = 1) {
    browser.opened.clear();
    // Five coins are too few for a light, which the no-coin alert relies on.
    startLoggedIn(level, {{"tc", 5}});
    press("logo_mc");
    reply("users/getFirstInfo/", {{"cnt", 0}});
    replyPage(kInformation + std::string("12"), pageOfOneLink("index"));
  }

  /// Work 18 solved at level 5, with the ad strip under the result panel.
  void solvedWithStrip(const FormVars& user = {}) {
    browser.opened.clear();
    startLoggedIn(5, {{"tc", 5}}, user);
    press("top_menu_1");
    reply("works/getWorkInfo/18", {{"workid", 18},
                                   {"csv", server::sampleWork(1).csv},
                                   {"progresscnt", 1},
                                   {"answercsv", server::kSampleMove},
                                   {"level", 1},
                                   {"arrayflg", 1}});
    solveByTaps(*this);
    random.value = 0.4;
    reply("answerMgrs/sendAnswerInfo/*", {{"second", 20}, {"ex", 5}, {"totalex", 50}, {"clearrank", 600}});
    // The strip's page is answered only after the result has run for 27 frames.
    frames(27);
    replyPage(kStrip, pageOfOneLink(kAdvertiser));
  }
};

// Only the first link goes to the browser. The information page is then requested again, and the
// next link loads inside the view, which is why "second" is answered as a page and is absent from
// the opened addresses. The file link pressed before the login opens nothing in the browser.
TEST_F(WebViews, TheFirstLinkOfTheInformationPageOpensInTheBrowser) {
  startLoggedIn();
  const std::string page = kInformation;
  replyPage(page + "0", pageOfOneLink("file:///etc/passwd"));
  press("webViewInfo");
  press("logo_mc");
  replyPage(page + "12", pageOfOneLink("index"));

  press("webViewInfo");
  replyPage(page + "12", pageOfOneLink("second"));
  press("webViewInfo");
  replyPage("https://app.test/vlm/webs/second", "inside the view");
  EXPECT_THAT(browser.opened, ElementsAre("https://app.test/vlm/webs/index"));
}

TEST_F(WebViews, NoPanelOverTheHomeScreenLiesUnderTheInformationPageWhichComesBackAfter) {
  for (const Panel& panel : {kQuitDialog, kManagementForm, kHelp, kSearchMenu, kSettings, kNoCoinAlert}) {
    SCOPED_TRACE(panel.path);
    // Level 4 is the lowest at which the light can be pressed, and the no-coin alert is reached
    // through it.
    homeWithInformation(4);
    pressAll(panel.opening);
    shot(std::string("over-information-") + panel.path);
    expectClear("webViewInfo", panel.path);
    pressAll(panel.closing);
    shot(std::string("information-after-") + panel.path);
    expectLinkOpens("webViewInfo", "https://app.test/vlm/webs/index");
  }
}

TEST_F(WebViews, AtFirstStartTheLoginFormStaysClearOfTheInformationPage) {
  store.records.clear();
  start();
  // Without records the tutorial covers everything, so it is skipped to reach the login form.
  press("BtnSkipMc");
  replyPage(kInformation + std::string("0"), pageOfOneLink("index"));
  shot("first-start-login");
  expectClear("webViewInfo", "form_mc");

  press("guest_login_btn");
  reply("logins/loginJudge/", {{"lc", 2}, {"key", kSessionKey}, {"name", percentEncode("ゲスト1")}, {"lv", 1}});
  reply("users/getFirstInfo/", {{"cnt", 0}});
  // The login reply carries no user number, so the page is still requested with 0.
  replyPage(kInformation + std::string("0"), pageOfOneLink("index"));
  expectLinkOpens("webViewInfo", "https://app.test/vlm/webs/index");
}

TEST_F(WebViews, NoPanelOverTheResultLiesUnderTheAdStrip) {
  for (const Panel& panel : {kQuitDialog, kManagementForm, kHelp, kSearchMenu, kSettings}) {
    SCOPED_TRACE(panel.path);
    solvedWithStrip();
    pressAll(panel.opening);
    shot(std::string("over-strip-") + panel.path);
    expectClear("webView", panel.path);
    pressAll(panel.closing);
    // After the search menu and the settings the strip stays away, as they give the banner its
    // turn, so the link is tried only for the other panels.
    EXPECT_EQ(isOnStage("webView"), panel.stripReturns);
    if (panel.stripReturns) expectLinkOpens("webView", kAdvertiser);
  }

  // An ac of 99 in the user's data brings up the review request over the result, and declining it
  // shows the strip again.
  solvedWithStrip({{"ac", 99}});
  expectClear("webView", "review_pop_mc");
  press("review_pop_mc.BtnNoMc");
  expectLinkOpens("webView", kAdvertiser);
}

TEST_F(WebViews, ControlsWhereAWebViewWouldLieTakeTheirPresses) {
  homeWithInformation();
  press("icon_help_mc");
  press("help_menu_mc.btn_help_next_mc");
  EXPECT_EQ(frame("help_menu_mc"), 3);

  solvedWithStrip();
  press("icon_help_mc");
  const Rect webButton = driver().find("help_menu_mc.btn_web_mc").drawnBounds();
  ASSERT_GT(webButton.bottom(), 550) << "the strip's top";
  // Taps near the lower edge instead of the centre, because that is the part of the button that
  // reaches into the strip's area.
  tap({webButton.center().x, webButton.bottom() - 3});
  EXPECT_THAT(browser.opened, ElementsAre("https://app.test/vlm/webs/index?user_id=12"));

  browser.opened.clear();
  store.records.clear();
  start();
  replyPage(kInformation + std::string("0"), pageOfOneLink("index"));
  expectClear("webViewInfo", "tutorial_mc");
  press("btn_tutorial_next_mc");
  // The tutorial opens on frame 2, so reaching 3 proves that the press turned the page.
  EXPECT_EQ(frame("tutorial_mc"), 3);
}

}  // namespace
}  // namespace solvane

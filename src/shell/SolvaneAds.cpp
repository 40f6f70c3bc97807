/*
 * Decides by level and by chance when banners, full-screen ads and the ad strip appear, and runs
 * the web views for the strip and the information page. A full-screen ad for a work takes two
 * steps: rootPreLoadWithProb draws and loads, then displayInterAd shows the result. displayInfo
 * and displayAdCollect each detach the other's web view before attaching their own, and both views
 * are held back while a panel is open.
 */
#include <algorithm>
#include <utility>

#include "browse/search/AnswerMenuMc.h"
#include "shell/Solvane.h"
#include "shell/coins/AlertNoCoinMc.h"
#include "shell/help/HelpMenuMc.h"
#include "shell/help/TutorialMc.h"
#include "shell/home/GameCloseConfirmMc.h"
#include "shell/home/TopBackgrounds.h"
#include "shell/login/LoginForm.h"
#include "shell/login/LoginMc.h"
#include "shell/settings/SettingMenuMc.h"
#include "solving/board/ShogibanMc.h"
#include "solving/leave/ConfirmWorkBackMc.h"
#include "solving/light/ConfirmLightMc.h"
#include "solving/result/ReviewPopMc.h"
#include "stage/Ads.h"
#include "stage/Stage.h"
#include "stage/WebView.h"

namespace solvane {

using namespace SolvaneConst;

namespace {

/// So many chances in so many.
struct Odds {
  int chances;
  int in;

  // With {2, 10} a draw of 0 or 1 wins, which is one time in five on average.
  bool draw(Random& random) const { return random.below(in) < chances; }
};
constexpr Odds kBannerRefresh{2, 10};
constexpr Odds kInterstitialAfterReplay{2, 12};
constexpr Odds kInterstitialAfterSending{2, 20};
constexpr Odds kStripAfterAnswer{51, 100};
constexpr int kWorksPerInterstitial = 190;

constexpr int kBannerDelayMilliseconds = 6000;
constexpr int kLogoTapsToLoad = 10;
constexpr int kLogoTapsToShow = 15;
constexpr Rect kStripView{0, 550, 480, 85};

}  // namespace

// The publisher and the banner unit have to be set first, since showBanner is given neither.
void Solvane::initialiseAds() {
  ads_.initialise(settings.adPublisherId);
  ads_.setBannerUnit(settings.adBannerUnitId);
  showAdBottomCenter();
}

void Solvane::showAdBottomCenter() { ads_.showBanner(); }

void Solvane::destroyAd() { ads_.removeBanner(); }

void Solvane::preRefreshAd() {
  destroyAd();
  showAdBottomCenter();
}

// The strip is taken down on each call, but the banner is replaced only when the draw wins.
void Solvane::displayAd() {
  unDisplayAd();
  if (kBannerRefresh.draw(device().random)) preRefreshAd();
}

void Solvane::displayPreAd() {
  // The old flag value tells whether a timer is already pending, so repeated calls within the six
  // seconds lead to one displayAd.
  if (std::exchange(adpreTimer, true)) return;
  stage().after(kBannerDelayMilliseconds, [this] {
    // Cleared when the timer fires, so that a later call can start a new one.
    adpreTimer = false;
    displayAd();
  });
}

void Solvane::preloadInterstitialAd() { ads_.loadInterstitial(settings.adInterstitialUnitId); }

void Solvane::rootPreLoad() {
  if (!ads_.isInterstitialReady()) preloadInterstitialAd();
}

void Solvane::showInterstitialIfReady() {
  if (ads_.isInterstitialReady()) ads_.showPendingInterstitial();
}

void Solvane::rootPreLoadWithProb() {
  // InterAdReadyFlg is set by displayInterAd, so the call after a chosen work draws nothing. The
  // exchange comes first and clears the flag whatever the user's level.
  if (std::exchange(InterAdReadyFlg, false) || userLevel() < LEVEL_ADS) return;
  displayInterAdFlg = device().random.below(kWorksPerInterstitial) == 1;
  if (displayInterAdFlg) rootPreLoad();
}

void Solvane::displayInterAd() {
  // Taking the flag down here means that one winning draw leads to one attempt at most.
  if (!std::exchange(displayInterAdFlg, false)) return;
  InterAdReadyFlg = true;
  showInterstitialIfReady();
}

void Solvane::displayAneAd() {
  if (kInterstitialAfterReplay.draw(device().random)) showInterstitialIfReady();
}

void Solvane::displayAneAd2() {
  if (kInterstitialAfterSending.draw(device().random)) showInterstitialIfReady();
}

void Solvane::displayAneAdDetailTagSend() { showInterstitialIfReady(); }

void Solvane::displayAneAdCreateSend() { showInterstitialIfReady(); }

void Solvane::exeLogoRenda() {
  const std::string minute = device().clock.hourAndMinute();
  // The first tap in a new minute gives 0, so the count reaches 10 on the eleventh tap within that
  // minute and 15 on the sixteenth.
  logoRenda = minute == logoRendaHis ? logoRenda + 1 : 0;
  logoRendaHis = minute;
  if (logoRenda == kLogoTapsToLoad) preloadInterstitialAd();
  if (logoRenda == kLogoTapsToShow) displayAneAdCreateSend();
}

std::string Solvane::infoUrl() const {
  const std::string page = settings.infoUrl.empty() ? settings.DOMAIN + URL_INFORMATION : settings.infoUrl;
  return page + "?user_id=" + std::to_string(userId);
}

void Solvane::displayInfo() {
  unDisplayAd();
  infoJumpFlg = false;
  displayInfoWebView();
}

void Solvane::displayInfoWebView() {
  webViewInfo.attach(kInformationView);
  // The location listener is set only once the page has loaded, so that the first load is not
  // taken for a followed link.
  webViewInfo.onLoaded([this] {
    webViewInfo.onNextLocationChange([this](const std::string& location) { return updateInfo(location); });
  });
  webViewInfo.load(infoUrl());
}

bool Solvane::updateInfo(const std::string& location) {
  // The page's own address is tested first, so reloading it does not use up infoJumpFlg. Another
  // address raises the flag; if it was down, the link opens in the system browser and the page is
  // loaded again.
  if (location == infoUrl() || std::exchange(infoJumpFlg, true)) return true;
  openPage(location);
  displayInfoWebView();
  return false;
}

void Solvane::unDisplayInfo() {
  infoJumpFlg = false;
  webViewInfo.detach();
}

void Solvane::displayAdCollect() {
  // A player with lightCount above 0 gets no strip, even at the right level and with a winning
  // draw.
  if (userLevel() < LEVEL_ADS || !kStripAfterAnswer.draw(device().random) || shogiban_mc.lightCount > 0) return;
  const std::string url = settings.DOMAIN + URL_AD_STRIP;
  unDisplayInfo();
  webView.attach(kStripView);
  webView.onLoaded([this, url] {
    webView.onNextLocationChange([this, url](const std::string& location) {
      if (location == url || std::exchange(adJumpFlg, true)) return true;
      openPage(location);
      return false;
    });
  });
  webView.load(url);
}

void Solvane::unDisplayAd() { webView.detach(); }

void Solvane::holdWebViewsUnderPanels() {
  // The condition is a callback and not a value, so the panels' state is read when the view asks.
  for (WebView* view : {&webViewInfo, &webView}) view->holdBackWhile([this] { return isPanelOpen(); });
}

// A new panel that the web views must not cover has to be added to this list, and has to rest on
// frame 1 while hidden.
bool Solvane::isPanelOpen() const {
  // Each is hidden on its first frame. The web views lie over all of them, so they must make way.
  const Clip* const panels[] = {&login_mc.form_mc, &tutorial_mc,           &help_menu_mc,  &answer_menu_mc,
                                &setting_menu_mc,  &game_close_confirm_mc, &review_pop_mc, &confirm_work_back_mc,
                                &confirm_light_mc, &alert_nocoin_mc};
  return std::ranges::any_of(panels, [](const Clip* panel) { return panel->currentFrame() != 1; });
}

}  // namespace solvane

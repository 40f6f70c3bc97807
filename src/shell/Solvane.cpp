/*
 * Starts the app, clears the stage between screens and runs the home screen. With no screen stack,
 * a move calls unDisplayWindow first and shows its target afterwards. topDisplayFlg records
 * whether the home screen is up, and displayTop and unDisplayTop keep it in step with the position
 * of top_information_mc. For a logged-in player getFirstInfo asks the server for counts, and
 * saveFirstInfo passes the reply to the user record, then to the home items and the light button.
 */
#include "shell/Solvane.h"

#include <climits>

#include "art/Theme.h"
#include "browse/authors/AuthorDetailMc.h"
#include "browse/authors/AuthorListMc.h"
#include "browse/description/DescriptionMc.h"
#include "browse/detail/ConfirmDetailBookmarkMc.h"
#include "browse/detail/WorkDetailMc.h"
#include "browse/list/WorklistMc.h"
#include "browse/search/AnswerMenuMc.h"
#include "browse/tags/SettingTagWindow.h"
#include "create/CreateMc.h"
#include "events/colosseum/ColosseumPageMc.h"
#include "events/designate/DesignateListMc.h"
#include "events/designate/PrizeListMc.h"
#include "events/festival/BtnFestivalWorkNextMc.h"
#include "events/festival/FestivalDetailMc.h"
#include "events/festival/FestivalPageMc.h"
#include "events/menu/EventPageMc.h"
#include "events/mvp/MvpPlayerDetailMc.h"
#include "events/mvp/MvpPlayerListMc.h"
#include "shell/SolvaneUtil.h"
#include "shell/board/BoardDesign.h"
#include "shell/coins/AlertNoCoinMc.h"
#include "shell/common/EffectMc.h"
#include "shell/help/HelpMenuMc.h"
#include "shell/help/TutorialMc.h"
#include "shell/home/MarqueeMc.h"
#include "shell/home/TopMenu.h"
#include "shell/login/LoginMc.h"
#include "shell/settings/ProfileButtons.h"
#include "shell/settings/SettingMenuMc.h"
#include "shell/title/TitleBarMc.h"
#include "shell/title/WorkTitleBarMc.h"
#include "solving/board/ShogibanMc.h"
#include "solving/light/ConfirmLightMc.h"
#include "solving/replay/PlayAnswerMc.h"
#include "solving/result/CollectMc.h"
#include "stage/Stage.h"

namespace solvane {

using namespace SolvaneConst;

namespace {

constexpr double kInformationShift = 600;
constexpr double kNewsBarAwayY = 1000;
/// How far the replay takes the news line and its bar down, out of view, text and all.
constexpr double kNewsLineDrop = 1000;

// A number outside 0 to INT_MAX, such as -3, reads as 0. Work ids go through here too, which is
// why 0 stands for no work.
int countOf(const Number& number) { return number.within(0, INT_MAX).value_or(0); }

}  // namespace

const Device& Solvane::device() const { return stage().device(); }

// Called at the end of the constructor, when the children exist. tellStg hides the screens, home
// included, so displayTop has to follow it.
void Solvane::startUp() {
  login_mc.appliInit();
  initialiseAds();
  tellStg();
  displayTop();
  if (isTutorialPending()) {
    // displayTop has just attached the information page, which has to go before the tutorial is
    // shown.
    unDisplayInfo();
    tutorial_mc.show(TutorialMc::FirstPage);
    tutorial_mc.addListener();
  } else {
    displayAd();
  }
  top_menu_5.unDisplay();
  top_menu_3.unDisplay();

  // The stored choices replace the defaults before they are used below; otherwise the background
  // would open on frame 1 whatever the player had chosen.
  configDesignCode = SolvaneUtil::getConfigDesignCode(store());
  configLightBanCode = SolvaneUtil::getConfigLightBanCode(store());
  configTopBackCode = SolvaneUtil::getConfigTopBackCode(store());
  configTitleDisplayCode = SolvaneUtil::getConfigTitleDisplayCode(store());
  configDoubleTouchCode = SolvaneUtil::getConfigDoubleTouchCode(store());
  // Every board, hand and piece shows the design from the first frame, not only once it opens.
  tellDesign(*this);
  top_back_mc.show(configTopBackCode);
  top_menu_2.blankCount();
}

bool Solvane::isTutorialPending() const { return SolvaneUtil::getTutorialStepFromSo(store()) == "0"; }

void Solvane::tellStg() {
  tellShogiban();
  tellWorkList();
  title_bar_mc.show(TitleBarMc::Untitled);
  root_back_btn_mc.show(NoBackButton);
}

void Solvane::tellShogiban() {
  shogiban_mc.format();
  unDisplayWindow();
  tellMochigoma();
}

void Solvane::tellWorkList() { worklist_mc.unDisplay(); }

// Hides the screens without showing another, so the caller decides what comes next. It also
// empties the title text and drops the author replies, so a new title has to be set after this
// call.
void Solvane::unDisplayWindow() {
  worklist_mc.unDisplay();
  workdetail_mc.unDisplay();
  collect_mc.unDisplay();
  unDisplaySettingWindow();
  unDisplayTop();
  shogiban_mc.leaveWork();
  unDisplayWorkTitle();
  festival_page_mc.unDisplay();
  festival_detail_mc.unDisplay();
  btn_festival_work_next_mc.unDisplay();
  authorlist_mc.unDisplay();
  create_mc.unDisplay();
  description_mc.unDisplay();
  event_page_mc.unDisplay();
  colosseum_page_mc.unDisplay();
  designate_list_mc.unDisplay();
  prize_list_mc.unDisplay();
  confirm_light_mc.unDisplay();
  title_bar_mc.titleTxt.setText("");
  play_answer_mc.unDisplay();
  mvp_player_list_mc.unDisplay();
  mvp_player_detail_mc.unDisplay();
  confirm_detail_bookmark_mc.unDisplay();
  author_detail_mc.unDisplay();
  authorDetail.clear();
  alert_nocoin_mc.unDisplay();
  setting_tag_window.unDisplay();
}

void Solvane::unDisplaySettingWindow() {
  answer_menu_mc.unDisplay();
  setting_menu_mc.unDisplay();
  help_menu_mc.unDisplay();
}

void Solvane::displayTop() {
  topDisplayFlg = true;
  for (Clip* item :
       std::initializer_list<Clip*>{&top_menu_1, &top_menu_2, &top_menu_3, &top_menu_4, &top_menu_5, &top_menu_6}) {
    item->show(TopMenuItem::Enabled);
  }
  top_menu_7.display();
  // Set outright rather than shifted back by 600, since forceTopAway can have moved the panel more
  // than once.
  top_information_mc.x = 0;
  displayInfo();
}

// The flag check keeps the shift from adding up: x goes from 0 to -600 on the first call, and a
// second call returns before it would reach -1200.
bool Solvane::unDisplayTop() {
  if (!topDisplayFlg) return false;
  topDisplayFlg = false;
  for (Clip* item : std::initializer_list<Clip*>{&top_menu_1, &top_menu_2, &top_menu_3, &top_menu_4, &top_menu_5,
                                                 &top_menu_6, &top_menu_7}) {
    item->show(TopMenuItem::Away);
  }
  top_information_mc.x -= kInformationShift;
  unDisplayInfo();
  return true;
}

// Raises the flag only so that unDisplayTop gets past its own check.
void Solvane::forceTopAway() {
  topDisplayFlg = true;
  unDisplayTop();
}

void Solvane::placeNewsBar(bool inPlace) {
  marquee_back_mc.y = inPlace ? art::kNewsBand.y : kNewsBarAwayY;
  // The text goes home in both cases, which undoes lowerNewsLine; when the bar is away, the text
  // is hidden by its visible flag alone.
  marquee_mc.y = MarqueeMc::kHome.y;
  marquee_mc.visible = inPlace;
}

// lowerNewsLine leaves the visible flag as it was, so the bar's position has to be tested as well.
// The exact comparison holds because placeNewsBar assigns this same constant.
bool Solvane::isNewsLineInPlace() const { return marquee_mc.visible && marquee_back_mc.y == art::kNewsBand.y; }

void Solvane::lowerNewsLine() {
  marquee_back_mc.y = art::kNewsBand.y + kNewsLineDrop;
  marquee_mc.y = MarqueeMc::kHome.y + kNewsLineDrop;
}

// Returns to the home screen. The tap is counted before the tutorial check, so taps made while the
// tutorial is pending count too, though they do nothing else here.
void Solvane::onLogo() {
  exeLogoRenda();
  if (isTutorialPending()) return;
  placeNewsBar(true);
  if (!login_mc.isLogin()) login_mc.appliInit();
  deleteMochigomaStr();
  displayAd();
  unDisplayWindow();
  displayTop();
  displayTitle("Solvane");

  // Two items wait for the first information.
  top_menu_1.await();
  // displayTop has enabled this item, so it can be disabled only after that call. tellFirstInfo
  // enables it again when the reply comes.
  top_menu_6.show(TopMenuItem::Disabled);
  connectCode = CONNECT_ERROR_NORMAL;
  if (login_mc.isLogin()) getFirstInfo();

  festivalPlayFlg = false;
  effect_mc.show(EffectMc::Idle);
  // displayTop shows items 3 and 5 whatever the level, so this has to run after it.
  gateTopMenu();
  festival_page_mc.festivalData.clear();
  designate_list_mc.designate_list.clear();
  prize_list_mc.prize_list.clear();
  mvp_player_list_mc.list.clear();
  mvp_player_detail_mc.list.clear();
}

// Hides both items first, so that they do not stay up when the level is now too low for them.
void Solvane::gateTopMenu() {
  top_menu_3.unDisplay();
  top_menu_5.unDisplay();
  if (userLevel() >= LEVEL_EVENTS) top_menu_3.display();
  if (userLevel() >= LEVEL_CREATE) top_menu_5.display();
}

void Solvane::getFirstInfo() {
  login_mc.maxTimeCount = LoginMc::kUsualTimeCount;
  loader.request({
      .path = URL_GET_FIRST_INFO,
      .loadingFlg = &loadingFlg,
      .checksSession = true,
      .onReply = [this](const FormVars& reply) { onCompleteGetFirstInfo(reply); },
      .onError = [this](const FormVars&) { tellHomeUnreachable(); },
      .onNoReply = [this] { tellHomeUnreachable(); },
  });
}

void Solvane::tellHomeUnreachable() {
  login_mc.sayHowToRetry();
  top_menu_1.fail();
}

void Solvane::onCompleteGetFirstInfo(const FormVars& reply) { saveFirstInfo(reply); }

// Gives false when the home items were not updated. Without cnt the reply is dropped whole; with
// it the user record is updated even if the method then stops because one of the three screens
// below is open.
bool Solvane::saveFirstInfo(const FormVars& reply) {
  if (!reply.has("cnt")) return false;
  // The coins are needed most by the very screens that keep the rest of the reply out.
  recordFirstInfo(reply);
  if (event_page_mc.displayFlg || authorlist_mc.displayFlg || create_mc.displayFlg) return false;

  recommendWorkId = countOf(reply.number("rc"));
  newWorkId = countOf(reply.number("nw"));
  workCount = countOf(reply.number("wc"));
  SolvaneUtil::setMarqueeText(store(), reply.text("last"));
  setting_menu_mc.bl_mc.disabledChange(reply.get("bl"));
  login_mc.normalStatus();
  tellFirstInfo(reply);
  // During festival play the light count and its button stay as they are.
  if (!festivalPlayFlg) tellLight(reply);
  return true;
}

// Writes wc, mc and tc on each call, but ab1 to ab3 and userId only when the reply has them, so
// for those an absent key keeps the earlier value.
void Solvane::recordFirstInfo(const FormVars& reply) {
  for (const char* key : {"wc", "mc", "tc"}) userRecord().set(key, reply.get(key));
  for (const char* key : {"ab1", "ab2", "ab3"}) {
    if (reply.has(key)) userRecord().set(key, reply.get(key));
  }
  if (reply.has("userId")) {
    userId = countOf(reply.number("userId"));
    adcolonyConfigure();
  }
}

void Solvane::tellFirstInfo(const FormVars& reply) {
  top_menu_2.tellCount(countOf(reply.number("cnt")));
  top_menu_1.recommendNoTxt.setText(recommendWorkId);
  top_menu_6.workcntTxt.setText(workCount);
  if (marquee_mc.visible) marquee_mc.marqueeTxt.setText(reply.text("last"));
  if (!topDisplayFlg) return;  // the items would appear over another screen

  top_menu_1.offer(recommendWorkId != 0);
  top_menu_2.show(newWorkId != 0 ? TopMenuItem::Enabled : TopMenuItem::Disabled);
  top_menu_6.show(TopMenuItem::Enabled);
}

void Solvane::tellLight(const FormVars& reply) {
  shogiban_mc.lightCount = countOf(reply.number("ab1"));
  const auto lit = shogiban_mc.lightCount > 0 ? UnderLightMc::On : UnderLightMc::Off;
  // The level outranks the count: below LEVEL_LIGHT the button is Unavailable even with a
  // lightCount of 5, while from that level on a count of 0 shows Off.
  work_title_bar_mc.under_light_mc.show(userLevel() >= LEVEL_LIGHT ? lit : UnderLightMc::Unavailable);
}

}  // namespace solvane

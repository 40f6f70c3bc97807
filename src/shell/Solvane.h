#pragma once

#include <map>

#include "shell/OrvoConnector.h"
#include "shell/Settings.h"
#include "shell/SolvaneConst.h"
#include "shell/board/HandCounts.h"
#include "shell/common/Screen.h"

namespace solvane {

// The shell
class Ads;
class AlertNoCoinMc;
class AlertWindowMc;
class EffectMc;
class GameCloseConfirmMc;
class HelpMenuMc;
class LoginMc;
class MarqueeMc;
class SettingMenuMc;
class TitleBarMc;
struct TopAuthorMc;
struct TopFestivalMc;
struct TopLvOrderMc;
struct TopMakeWorkMc;
class TopNewWorkMc;
class TopRecommendMc;
struct TopWorkListMc;
class TutorialMc;
class WebView;
class WorkTitleBarMc;

// Solving
class CollectMc;
class ConfirmLightMc;
class ConfirmWorkBackMc;
class EffectNariMc;
class KomaAllMc;
class KomaArrowMc;
class MoveUnCollectMc;
class NariAlertMc;
class PlayAnswerMc;
class ProgressSecondMc;
class ReviewPopMc;
class SelectionMc;
class ShogibanMc;
class UnCollectDesMc;
class UnCorrectLightMc;

// Browsing
class AnswerMenuMc;
class AuthorDetailMc;
class AuthorListMc;
class ConfirmDetailBookmarkMc;
class DescriptionMc;
class SettingTagWindow;
class WorkDetailMc;
class WorklistMc;

// Creation
class CreateMc;

// Events
class BtnFestivalWorkNextMc;
class ColosseumPageMc;
class DesignateListMc;
class EventPageMc;
class FestivalDetailMc;
class FestivalPageMc;
class MvpPlayerDetailMc;
class MvpPlayerListMc;
class PrizeListMc;

/// The root object. It owns every screen for the whole run and moves between them: there is no screen stack, so each
/// move hides all screens and then shows one. Its operations are spread over files by subject, as named below.
class Solvane : public Clip {
 public:
  /// Frames of `root_back_btn_mc`.
  enum BackButton { NoBackButton = 1, BackAfterAsking = 2, BackAtOnce = 3 };
  /// A list row that stands for "not opened from a list".
  static constexpr int kNoRow = -1;

  Solvane(Seat seat, Ads& adKit, Settings appSettings);

  const Settings settings;
  const Device& device() const;
  Store& store() const { return device().store; }

  int configDesignCode = 1;
  int configLightBanCode = 1;
  int configTopBackCode = 1;
  int configTitleDisplayCode = 1;
  int configDoubleTouchCode = 2;
  bool usesDoubleTouch() const { return configDoubleTouchCode == 1; }

  bool topDisplayFlg = true;
  /// The work on the board was opened from the home screen, not from a list row.
  bool recommendPlayFlg = false;
  bool festivalPlayFlg = false;
  /// The player has gone back to the list since the work was opened.
  bool workBackFlg = false;
  /// The creation screen has shown its tutorial in this run.
  bool tutorialFlg = false;
  bool notTagSaveFlg = false;
  bool loadingFlg = false;
  int userId = 0;
  int connectCode = SolvaneConst::CONNECT_ERROR_NORMAL;
  /// The replies that told of authors, by author code.
  std::map<int, FormVars> authorDetail;

  // The children, back to front (SolvaneArt.cpp).

  ShogibanMc& shogiban_mc;
  Numbered<KomaAllMc> kma;
  SelectionMc& selection_mc;
  HandCounts& hand_counts_mc;
  EffectNariMc& effect_nari_mc;
  Numbered<KomaArrowMc> arrow_mc;
  Clip& alert_check_mc;
  MoveUnCollectMc& move_un_collect_mc;
  NariAlertMc& nari_alert_mc;
  UnCollectDesMc& un_collect_des_mc;
  UnCorrectLightMc& uncorrect_light_mc;

  Clip& top_information_mc;
  Clip& top_back_mc;
  TopRecommendMc& top_menu_1;
  TopNewWorkMc& top_menu_2;
  TopFestivalMc& top_menu_3;
  TopAuthorMc& top_menu_4;
  TopMakeWorkMc& top_menu_5;
  TopWorkListMc& top_menu_6;
  TopLvOrderMc& top_menu_7;

  Clip& logo_mc;
  Clip& icon_answer_mc;
  Clip& icon_help_mc;
  Clip& icon_setting_mc;
  Clip& game_close_mc;
  TitleBarMc& title_bar_mc;
  WorkTitleBarMc& work_title_bar_mc;
  Clip& root_back_btn_mc;
  Clip& marquee_back_mc;
  MarqueeMc& marquee_mc;

  WorklistMc& worklist_mc;
  AuthorListMc& authorlist_mc;
  CreateMc& create_mc;

  EventPageMc& event_page_mc;
  FestivalPageMc& festival_page_mc;
  FestivalDetailMc& festival_detail_mc;
  BtnFestivalWorkNextMc& btn_festival_work_next_mc;
  ColosseumPageMc& colosseum_page_mc;
  DesignateListMc& designate_list_mc;
  PrizeListMc& prize_list_mc;
  MvpPlayerListMc& mvp_player_list_mc;
  MvpPlayerDetailMc& mvp_player_detail_mc;

  WorkDetailMc& workdetail_mc;
  DescriptionMc& description_mc;
  ConfirmDetailBookmarkMc& confirm_detail_bookmark_mc;
  AuthorDetailMc& author_detail_mc;
  PlayAnswerMc& play_answer_mc;

  CollectMc& collect_mc;
  Numbered<Clip> effect_correct_mc;
  Clip& effect_ranking_mc;
  ProgressSecondMc& progress_second_mc;
  ReviewPopMc& review_pop_mc;
  ConfirmWorkBackMc& confirm_work_back_mc;

  AnswerMenuMc& answer_menu_mc;
  HelpMenuMc& help_menu_mc;
  SettingMenuMc& setting_menu_mc;

  SettingTagWindow& setting_tag_window;
  ConfirmLightMc& confirm_light_mc;
  AlertNoCoinMc& alert_nocoin_mc;

  Clip& effect_light_mc;
  EffectMc& effect_mc;
  LoginMc& login_mc;
  TutorialMc& tutorial_mc;
  AlertWindowMc& alert_window_mc;
  GameCloseConfirmMc& game_close_confirm_mc;
  WebView& webViewInfo;
  WebView& webView;

  // Start-up, hiding, and the home screen (Solvane.cpp).

  void tellStg();
  void tellShogiban();
  void tellWorkList();
  void unDisplayWindow();
  void unDisplaySettingWindow();
  void displayTop();
  /// False when the home screen was already hidden.
  bool unDisplayTop();
  /// Puts the home screen away whatever `topDisplayFlg` says.
  void forceTopAway();
  void onLogo();
  /// Neither the login nor the first information came: the home screen says so, and a press on it tries again.
  void tellHomeUnreachable();
  void getFirstInfo();
  void onCompleteGetFirstInfo(const FormVars& reply);
  bool saveFirstInfo(const FormVars& reply);
  /// The news line's bar is taken away while a work is solved.
  void placeNewsBar(bool inPlace);
  /// Below the stage, with its text, until `placeNewsBar` brings it back.
  void lowerNewsLine();
  bool isNewsLineInPlace() const;

  // Moving between screens (SolvaneNavigation.cpp).

  void onBtnTopRecommend();
  void onBtnTopNewWork();
  void onBtnTopFestivalPage();
  void onBtnTopAuthor();
  void onBtnTopMakeWork();
  void onBtnTopWorkList();
  void onBtnTopLvOrder();

  void onIconAnswerMc();
  void onIconHelpMc();
  void onSetting();
  void onGameClose();

  void displayWork(int workId);
  void displayWorkDetail(int workId, int index = kNoRow);
  std::string getDisplayWorkTitleForDetail(int workId, int index = kNoRow);
  void onBtnWorkDetail(int workId, int index = kNoRow);
  void onBtnPlayFromDetail(int workId);
  void onBtnBacklist();
  void onBtnBookmark();
  void onBtnAnswerFlgOn();

  void onAuthorUnit(const FormVars& row);
  void onAuthorWork(int authorCode, std::string name);
  void onBtnBackAuthorList();

  void onBtnFestivalNext();
  void onBtnFestivalBack();
  void onFestivalWorkUnit(int festivalId, int page);
  void onBtnFestivalListBack(int page);
  void onBtnFestivalPlay();
  void onBtnBackFestivalDetail();
  void onBtnFestivalResend();

  // The title bars (title/SolvaneTitles.cpp).

  void displayTitle(std::string_view text);
  void displayTitle2(std::string_view text);
  void displayTitle3(std::string_view text);
  void displayTitle4(std::string_view text);
  void displayTitle5(std::string_view text);
  void displayTitleCreate(std::string_view text);
  void displayWorkTitle(std::string_view title, int level, int workId);
  void displayWorkTitleBack();
  void unDisplayWorkTitle();

  // The user and the session (login/SolvaneSession.cpp).

  /// The user record, which the settings panel holds.
  FormVars& userRecord() const;
  Number userLevel() const { return userRecord().number("lv"); }
  void setUserData(const FormVars& reply);
  void removeUserInfo();
  /// Logs out and gives true if the reply says that the session has expired.
  bool sessionError(const FormVars& reply);
  void exeLogout();
  /// Tells the screen that `connectCode` names of a time-out.
  void connectError();

  // Pages in the system browser (coins/SolvanePages.cpp).

  /// Says so when the address is not set or cannot be opened.
  void openPage(const std::string& url);
  void openServerPage(const std::string& path) { openPage(settings.DOMAIN + path); }
  void onTumecoin();
  void onCareward();
  void onCoinHistory();

  // Ads and the two web views (SolvaneAds.cpp).

  bool displayInterAdFlg = false;
  bool InterAdReadyFlg = false;
  int logoRenda = 0;
  std::string logoRendaHis;
  bool infoJumpFlg = false;
  bool adJumpFlg = false;

  void showAdBottomCenter();
  void destroyAd();
  void preRefreshAd();
  void displayAd();
  void displayPreAd();
  void preloadInterstitialAd();
  void rootPreLoad();
  void rootPreLoadWithProb();
  void displayInterAd();
  void displayAneAd();
  void displayAneAd2();
  void displayAneAdDetailTagSend();
  void displayAneAdCreateSend();
  void exeLogoRenda();
  void displayInfo();
  void displayInfoWebView();
  void unDisplayInfo();
  void displayAdCollect();
  void unDisplayAd();

  // Placements that screens announce but that carry no ad.
  void displayAd2() {}
  void adPlace() {}
  void onMetaps() {}
  void displayAdcolony() {}
  void adcolonyConfigure() {}

  // The solving board's pieces (solving/SolvaneBoard.cpp).

  HandTally sentePos{};
  HandTally gotePos{};
  /// The piece codes of the last layout.
  std::vector<std::string> komas;

  /// Resets the board and lays the position out.
  void setDefaultKoma(std::string_view csv);
  void addMochigoma(int kind, std::string_view xybn);
  void tellMochigoma();
  /// Takes the pieces off the stage; they keep their codes.
  void komaFormat();
  void deleteMochigomaStr();
  bool isKomaExistBetween(std::string_view xybn, int file, int rank) const;
  bool isExistAnyKoma(int file, int rank) const;
  /// The praise for a solve, which takes the place of the festival start card.
  void effectCorrect();
  void unDisplayCorrectEffect();
  /// Ends the celebrations of a solve or a run: they belong to the board as it was, and would lie over whatever
  /// the player opens next.
  void endCelebrations();
  /// Where an explanation arrow starts, for a file and a rank that need not be whole.
  static double getArrowX(double file);
  static double getArrowY(double rank);

  // The block list (browse/comments/SolvaneBlockList.cpp).

  void onBtnNgSet(int workId, std::string_view comment, int commentId);
  void setBl(int workId, std::string_view comment, int commentId);
  void onCompleteSetBl();
  void tellSetBl();
  void onBtnBlRelease();
  void releaseBl();
  void onCompleteReleaseBl();

 private:
  void startUp();
  bool isTutorialPending() const;
  void gateTopMenu();
  void recordFirstInfo(const FormVars& reply);
  void tellFirstInfo(const FormVars& reply);
  void tellLight(const FormVars& reply);
  void openListOf(int condition, std::string_view title);
  void showTitle(int frame, std::string_view text);
  void placeWorkTitleBar(bool inPlace);
  void initialiseAds();
  void holdWebViewsUnderPanels();
  /// A panel shows that the web views must not cover: a form, a dialog or alert, the tutorial or a header menu.
  bool isPanelOpen() const;
  void showInterstitialIfReady();
  std::string infoUrl() const;
  /// Hears of a link that is followed in the information page; false keeps the view where it is.
  bool updateInfo(const std::string& location);

  Ads& ads_;
  OrvoConnector loader{*this};
  int recommendWorkId = 0;
  int newWorkId = 0;
  int workCount = 0;
  bool adpreTimer = false;  ///< whether it is pending
};

}  // namespace solvane

/*
 * Builds the whole stage: the constructor adds each screen, button and effect as a child of the
 * root and binds it to its reference member, then starts the app. Children are added back to
 * front, so a later one lies over those before it, and the two web views come last. C++
 * initialises members in the order in which the header declares them, whatever the order of the
 * list here, so the stacking really follows the header. To move a clip forward or back, change
 * both places together.
 */
#include "art/Panels.h"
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
#include "shell/Solvane.h"
#include "shell/board/PieceSet.h"
#include "shell/coins/AlertNoCoinMc.h"
#include "shell/common/AlertWindowMc.h"
#include "shell/common/EffectMc.h"
#include "shell/help/HelpMenuMc.h"
#include "shell/help/TutorialMc.h"
#include "shell/home/GameCloseConfirmMc.h"
#include "shell/home/Header.h"
#include "shell/home/MarqueeMc.h"
#include "shell/home/TopBackgrounds.h"
#include "shell/home/TopMenu.h"
#include "shell/login/LoginMc.h"
#include "shell/settings/SettingMenuMc.h"
#include "shell/title/TitleBarMc.h"
#include "shell/title/WorkTitleBarMc.h"
#include "solving/SolvingEffects.h"
#include "solving/board/KomaAllMc.h"
#include "solving/board/SelectionMc.h"
#include "solving/board/ShogibanMc.h"
#include "solving/board/SolvingLayout.h"
#include "solving/leave/BackButtons.h"
#include "solving/leave/ConfirmWorkBackMc.h"
#include "solving/light/ConfirmLightMc.h"
#include "solving/light/UnCorrectLightMc.h"
#include "solving/prompts/EffectNariMc.h"
#include "solving/prompts/KomaArrowMc.h"
#include "solving/prompts/MoveUnCollectMc.h"
#include "solving/prompts/NariAlertMc.h"
#include "solving/prompts/UnCollectDesMc.h"
#include "solving/replay/PlayAnswerMc.h"
#include "solving/result/CollectMc.h"
#include "solving/result/ProgressSecondMc.h"
#include "solving/result/ReviewPopMc.h"
#include "stage/WebView.h"

namespace solvane {
namespace {

// Spans the same 448 units as a full menu row. It ends at 146 + 112 = 258, which leaves 8 units
// before the first row at 266, the same space as between the rows.
constexpr Rect kRecommendItem{16, 146, 448, 112};

// Gives the box of one home item in a grid of two columns, counting rows and columns from 0. Rows
// are 84 apart, made of 76 for the item and 8 of space: row 1 starts at 266 + 84 = 350 and ends at
// 426, and row 2 starts at 434. The literal 266.0 makes the sum a double, because an int computed
// from a parameter would be a narrowing conversion inside the braces.
constexpr Rect menuItem(int row, int column) { return Rect{16, 266.0 + 84 * row, 448, 76}.column(column, 2, 8); }

// Draws the bar alone, the same way whatever the unnamed last argument is. The text is a separate
// clip, marquee_mc, added straight after it so that it lies on top; code that moves one has to
// take care of the other, as placeNewsBar and lowerNewsLine do.
void drawNewsBar(Picture& picture, Rect box, int) { picture.rect(box, art::kInk); }

}  // namespace

// The Clip base is built first, which is what lets the member initialisers call add. top_back_mc
// is a child of top_information_mc and not of the root, so it slides away with its parent when
// unDisplayTop shifts that clip; it also needs the parent to be initialised before it. The menu
// items belong to the root, so that shift does not move them and they are put away one by one.
// Items 3 and 5, which depend on the user's level, share the last row, so hiding both leaves no
// hole in the grid.
Solvane::Solvane(Seat seat, Ads& adKit, Settings appSettings)
    : Clip(seat, drawStageGround),
      settings(std::move(appSettings)),
      shogiban_mc(add<ShogibanMc>({"shogiban_mc", kStageRect})),
      kma(addPieces<KomaAllMc>(*this, "kma", {})),
      selection_mc(add<SelectionMc>({"selection_mc"})),
      hand_counts_mc(add<HandCounts>({"hand_counts_mc"}, kSolvingLayout)),
      effect_nari_mc(add<EffectNariMc>({"effect_nari_mc"})),
      arrow_mc(addNumbered<KomaArrowMc>(3, {"arrow_mc"}, {})),
      alert_check_mc(addCheckAlert(*this)),
      move_un_collect_mc(add<MoveUnCollectMc>({"move_un_collect_mc", MoveUnCollectMc::kBox})),
      nari_alert_mc(add<NariAlertMc>({"nari_alert_mc"})),
      un_collect_des_mc(add<UnCollectDesMc>({"un_collect_des_mc", kStageRect})),
      uncorrect_light_mc(add<UnCorrectLightMc>({"uncorrect_light_mc", kStageRect})),
      top_information_mc(add({"top_information_mc", kStageRect})),
      top_back_mc(top_information_mc.add({"top_back_mc", kStageRect}, drawTopBackground)),
      top_menu_1(add<TopRecommendMc>({"top_menu_1", kRecommendItem}, *this)),
      top_menu_2(add<TopNewWorkMc>({"top_menu_2", menuItem(0, 0)}, *this)),
      top_menu_3(add<TopFestivalMc>({"top_menu_3", menuItem(2, 0)}, *this)),
      top_menu_4(add<TopAuthorMc>({"top_menu_4", menuItem(1, 1)}, *this)),
      top_menu_5(add<TopMakeWorkMc>({"top_menu_5", menuItem(2, 1)}, *this)),
      top_menu_6(add<TopWorkListMc>({"top_menu_6", menuItem(0, 1)}, *this)),
      top_menu_7(add<TopLvOrderMc>({"top_menu_7", menuItem(1, 0)}, *this)),
      logo_mc(add<LogoMc>({"logo_mc", kLogoBox}, *this)),
      icon_answer_mc(add<IconAnswerMc>({"icon_answer_mc", kHeaderMenuIcons.column(0, 3)}, *this)),
      icon_help_mc(add<IconHelpMc>({"icon_help_mc", kHeaderMenuIcons.column(1, 3)}, *this)),
      icon_setting_mc(add<IconSettingMc>({"icon_setting_mc", kHeaderMenuIcons.column(2, 3)}, *this)),
      game_close_mc(add<GameCloseMc>({"game_close_mc", kQuitBox}, *this)),
      title_bar_mc(add<TitleBarMc>({"title_bar_mc", kStageRect})),
      work_title_bar_mc(add<WorkTitleBarMc>({"work_title_bar_mc", kStageRect})),
      root_back_btn_mc(add<BackButtonHolder>({"root_back_btn_mc", art::kTitleLeftButton})),
      marquee_back_mc(add({"marquee_back_mc", art::kNewsBand}, drawNewsBar)),
      marquee_mc(add<MarqueeMc>({"marquee_mc", MarqueeMc::kHome})),
      worklist_mc(add<WorklistMc>({"worklist_mc", kStageRect})),
      authorlist_mc(add<AuthorListMc>({"authorlist_mc", kStageRect})),
      create_mc(add<CreateMc>({"create_mc", kStageRect})),
      event_page_mc(add<EventPageMc>({"event_page_mc", kStageRect})),
      festival_page_mc(add<FestivalPageMc>({"festival_page_mc", kStageRect})),
      festival_detail_mc(add<FestivalDetailMc>({"festival_detail_mc", kStageRect})),
      btn_festival_work_next_mc(add<BtnFestivalWorkNextMc>({"btn_festival_work_next_mc", BtnFestivalWorkNextMc::kBox})),
      colosseum_page_mc(add<ColosseumPageMc>({"colosseum_page_mc", kStageRect})),
      designate_list_mc(add<DesignateListMc>({"designate_list_mc", kStageRect})),
      prize_list_mc(add<PrizeListMc>({"prize_list_mc", kStageRect})),
      mvp_player_list_mc(add<MvpPlayerListMc>({"mvp_player_list_mc", kStageRect})),
      mvp_player_detail_mc(add<MvpPlayerDetailMc>({"mvp_player_detail_mc", kStageRect})),
      workdetail_mc(add<WorkDetailMc>({"workdetail_mc", kStageRect})),
      description_mc(add<DescriptionMc>({"description_mc", kStageRect})),
      confirm_detail_bookmark_mc(add<ConfirmDetailBookmarkMc>({"confirm_detail_bookmark_mc", kStageRect})),
      author_detail_mc(add<AuthorDetailMc>({"author_detail_mc", kStageRect})),
      play_answer_mc(add<PlayAnswerMc>({"play_answer_mc", kStageRect})),
      collect_mc(add<CollectMc>({"collect_mc", kStageRect})),
      effect_correct_mc(addCorrectEffects(*this)),
      effect_ranking_mc(addRankingEffect(*this)),
      progress_second_mc(add<ProgressSecondMc>({"progress_second_mc", ProgressSecondMc::kBox})),
      review_pop_mc(add<ReviewPopMc>({"review_pop_mc", kStageRect})),
      confirm_work_back_mc(add<ConfirmWorkBackMc>({"confirm_work_back_mc", kStageRect})),
      answer_menu_mc(add<AnswerMenuMc>({"answer_menu_mc", kStageRect})),
      help_menu_mc(add<HelpMenuMc>({"help_menu_mc", kStageRect})),
      setting_menu_mc(add<SettingMenuMc>({"setting_menu_mc", kStageRect})),
      setting_tag_window(add<SettingTagWindow>({"setting_tag_window", kStageRect})),
      confirm_light_mc(add<ConfirmLightMc>({"confirm_light_mc", kStageRect})),
      alert_nocoin_mc(add<AlertNoCoinMc>({"alert_nocoin_mc", kStageRect})),
      effect_light_mc(addLightEffect(*this)),
      effect_mc(add<EffectMc>({"effect_mc", kStageRect})),
      login_mc(add<LoginMc>({"login_mc", kStageRect})),
      tutorial_mc(add<TutorialMc>({"tutorial_mc", kStageRect})),
      alert_window_mc(add<AlertWindowMc>({"alert_window_mc", LoginMc::kNoticePlace})),
      game_close_confirm_mc(add<GameCloseConfirmMc>({"game_close_confirm_mc", kStageRect})),
      webViewInfo(add<WebView>({"webViewInfo"})),
      webView(add<WebView>({"webView"})),
      ads_(adKit) {
  // Has to come before startUp, which shows the frame of this clip that matches the stored
  // background code. A new background needs a higher CONFIG_TOPBACK_CODE_MAX as well as its
  // drawing.
  top_back_mc.setLastFrame(SolvaneConst::CONFIG_TOPBACK_CODE_MAX);
  // Also comes before startUp, because displayTop attaches the information page there and the
  // tutorial may open straight after. The rule that panels hold the views back is then in place
  // from the first attachment.
  holdWebViewsUnderPanels();
  // Stays last, since it reaches for nearly everything built above: it hides the screens, shows
  // the home items, starts the login and uses ads_. Being in the body, it runs after the
  // initialisers of all members, including those that have theirs in the header, such as loader.
  startUp();
}

}  // namespace solvane

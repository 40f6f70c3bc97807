/*
 * Answers the taps that move the user from one screen to another. A typical handler checks whether
 * the move is allowed, closes what is open with `unDisplayWindow`, sets the fields of the target
 * screen and then displays it. The work list is one shared clip, so its condition fields must be
 * set before `displayInit`, and what one handler leaves there is still there for the next.
 */
#include "browse/authors/AuthorDetailMc.h"
#include "browse/authors/AuthorListMc.h"
#include "browse/detail/WorkDetailMc.h"
#include "browse/list/WorklistMc.h"
#include "browse/search/AnswerMenuMc.h"
#include "create/CreateMc.h"
#include "events/festival/FestivalDetailMc.h"
#include "events/festival/FestivalPageMc.h"
#include "events/menu/EventPageMc.h"
#include "shell/Solvane.h"
#include "shell/common/EffectMc.h"
#include "shell/help/HelpMenuMc.h"
#include "shell/home/GameCloseConfirmMc.h"
#include "shell/home/TopMenu.h"
#include "shell/settings/SettingMenuMc.h"
#include "shell/title/TitleBarMc.h"
#include "solving/board/ShogibanMc.h"

namespace solvane {

using namespace SolvaneConst;

namespace {

constexpr auto kAuthorListTitle = "作者一覧";

}  // namespace

// An id of 0 means there is no work to open. `recommendPlayFlg` then stays set until something
// clears it, as `onFestivalWorkUnit` does.
void Solvane::onBtnTopRecommend() {
  if (recommendWorkId == 0 || top_menu_1.currentFrame() == TopMenuItem::Disabled) return;
  recommendPlayFlg = true;
  displayWork(recommendWorkId);
}

void Solvane::onBtnTopNewWork() {
  if (newWorkId == 0) return;
  recommendPlayFlg = true;
  displayWork(newWorkId);
}

void Solvane::onBtnTopFestivalPage() {
  // The level is tested before anything closes, so a refused tap leaves the current screen in
  // place: level 3 does nothing, level 4 goes on.
  if (userLevel() >= LEVEL_EVENTS) {
    unDisplayWindow();
    event_page_mc.display();
  }
}

void Solvane::onBtnTopAuthor() {
  unDisplayWindow();
  displayTitle(kAuthorListTitle);
  authorlist_mc.changeCode(AUTHOR_LIST_NORMAL);
}

void Solvane::onBtnTopMakeWork() {
  if (userLevel() >= LEVEL_CREATE) {
    unDisplayWindow();
    create_mc.display();
    create_mc.displayCreateListInit();
  }
}

void Solvane::onBtnTopWorkList() {
  if (top_menu_6.currentFrame() == TopMenuItem::Disabled) return;
  unDisplayWindow();
  worklist_mc.condition = WORKLIST_COND_ALL;
  displayTitle("作品一覧");
  // `onBtnTopLvOrder` leaves this flag true, so it has to be cleared here or the plain list would
  // inherit it.
  worklist_mc.levelOrderFlg = false;
  worklist_mc.displayInit();
}

void Solvane::onBtnTopLvOrder() {
  // Runs before the fields are filled, as in `openListOf`, so that the values written below are
  // the ones `displayInit` finds.
  worklist_mc.condFormat();
  worklist_mc.condStatus = SEARCH_STATUS;
  worklist_mc.condition = WORKLIST_COND_SEARCH;
  worklist_mc.levelOrderFlg = true;
  unDisplayWindow();
  worklist_mc.displayInit();
}

void Solvane::onIconAnswerMc() {
  unDisplaySettingWindow();
  answer_menu_mc.displayChange();
}

void Solvane::onIconHelpMc() {
  unDisplaySettingWindow();
  help_menu_mc.displayChange();
}

void Solvane::onSetting() {
  unDisplaySettingWindow();
  setting_menu_mc.display();
  displayAd();
}

void Solvane::onGameClose() { game_close_confirm_mc.display(); }

void Solvane::displayWork(int workId) {
  unDisplayWindow();
  shogiban_mc.displayWork(workId);
  root_back_btn_mc.show(BackAfterAsking);
}

void Solvane::displayWorkDetail(int workId, int index) {
  // The title is looked up after this call, so closing the windows must not clear
  // `shogiban_mc.title` or the list's page.
  unDisplayWindow();
  workdetail_mc.displayWithTitle(workId, getDisplayWorkTitleForDetail(workId, index), index);
}

// `kNoRow` takes the title from the solving board; any other index is a row on the list's current
// page. A row that doesn't exist gives an empty title. The work id plays no part.
std::string Solvane::getDisplayWorkTitleForDetail(int, int index) {
  if (index == kNoRow) return shogiban_mc.title;
  const WorkListEntry* entry = worklist_mc.workData.row(worklist_mc.page, index);
  return entry ? entry->title : "";
}

void Solvane::onBtnWorkDetail(int workId, int index) { displayWorkDetail(workId, index); }

void Solvane::onBtnPlayFromDetail(int workId) { displayWork(workId); }

void Solvane::onBtnBacklist() {
  workBackFlg = true;
  unDisplayWindow();
  adPlace();
  displayPreAd();
  shogiban_mc.restoreNews();
  // Calls `display` instead of `displayInit` and sets no condition, since this is a return to the
  // list and not a new one.
  worklist_mc.display();
}

void Solvane::onBtnBookmark() { openListOf(WORKLIST_COND_BOOKMARK, TITLE_BOOKMARK); }

void Solvane::onBtnAnswerFlgOn() { openListOf(WORKLIST_COND_ANSWER, TITLE_ANSWER); }

void Solvane::openListOf(int condition, std::string_view title) {
  unDisplayWindow();
  worklist_mc.condFormat();
  worklist_mc.condition = condition;
  worklist_mc.displayInit();
  displayTitle(title);
}

void Solvane::onAuthorUnit(const FormVars& row) {
  // A row whose author code is missing or not a number is looked up as code 0.
  author_detail_mc.displayByAuthorCode(row.number("authorCode").intOr(0));
}

void Solvane::onAuthorWork(int authorCode, std::string name) {
  unDisplayWindow();
  worklist_mc.condition = WORKLIST_COND_AUTHOR;
  worklist_mc.condAuthorCode = authorCode;
  worklist_mc.authorName = std::move(name);
  worklist_mc.displayInit();
}

void Solvane::onBtnBackAuthorList() {
  unDisplayWindow();
  authorlist_mc.displayList();
  displayTitle(kAuthorListTitle);
}

void Solvane::onBtnFestivalNext() { festival_page_mc.nextPage(); }

void Solvane::onBtnFestivalBack() { festival_page_mc.backPage(); }

void Solvane::onFestivalWorkUnit(int festivalId, int page) {
  unDisplayWindow();
  recommendPlayFlg = false;
  festival_detail_mc.display(festivalId, page);
}

void Solvane::onBtnFestivalListBack(int page) {
  unDisplayWindow();
  festival_page_mc.display();
  // The page comes from the caller, so the user returns to the page that was left.
  festival_page_mc.displayFestivalList(page);
}

void Solvane::onBtnFestivalPlay() { festival_detail_mc.doPlay(); }

void Solvane::onBtnBackFestivalDetail() {
  shogiban_mc.leaveWork();
  festivalPlayFlg = false;
  // Both values are read back from the clips, so they must outlast the play: the detail clip still
  // holds its festival id and the page clip its page.
  festival_detail_mc.display(festival_detail_mc.festivalId, festival_page_mc.page);
  displayAd();
  unDisplayWorkTitle();
  title_bar_mc.show(TitleBarMc::Plain);
}

void Solvane::onBtnFestivalResend() {
  // Going idle first keeps an effect that the resend may show from being wiped.
  effect_mc.show(EffectMc::Idle);
  shogiban_mc.resendFestivalAnswerInfo();
}

}  // namespace solvane

/*
 * Shows every kind of work list, with `condition` choosing the request and the title. `showPage`
 * blanks the rows, then draws the page from `workData` or requests it. A reply is filed under the
 * page that was asked for, and drawn only if the list is still up and on that page. Callers set
 * `condition` and its fields before `displayInit`, because they are read when the request is
 * built. Solves reach the list through the cache, so a marked row needs no new request.
 */
#include "browse/list/WorklistMc.h"

#include "art/Effects.h"
#include "browse/detail/WorkDetailMc.h"
#include "shell/Solvane.h"
#include "shell/common/EffectMc.h"
#include "shell/title/TitleBarMc.h"
#include "solving/result/CollectMc.h"

namespace solvane {

using namespace SolvaneConst;

namespace {

constexpr auto kPlainTitle = "作品一覧";

WorkListEntry readEntry(const FormVars& row) {
  return {row.get("id"), row.text("title"), row.get("level"), row.text("author"), row.get("ansflg")};
}

}  // namespace

// The cache is keyed by page alone, not by condition, so it must be emptied when another list
// opens or the old list's rows would appear. The other screens stay up until `drawPage` hides
// them, whereas `display` hides them at once.
void WorklistMc::displayInit() {
  page = 1;
  maxpage = 0;
  workData.clear();
  showList();
}

void WorklistMc::display() {
  root().title_bar_mc.show(TitleBarMc::Plain);
  root().unDisplayWorkTitle();
  showList();
  hideOtherScreens();
}

void WorklistMc::showList() {
  showScreen();
  // Some entries leave the title to the list, which should not wait for its page to give it.
  if (root().title_bar_mc.titleTxt.text().empty()) titleChange();
  root().title_bar_mc.btn_update_mc.visible = true;
  showPage();
}

void WorklistMc::unDisplay() {
  hideScreen();
  // The button belongs to the title bar and not to this screen, so it is switched off separately.
  root().title_bar_mc.btn_update_mc.visible = false;
}

// Keeps the page number, so the user gets the same page fetched afresh.
void WorklistMc::onUpdate() {
  workData.clear();
  display();
}

// Zeroes these four numbers only. The tags, `designateId`, `condWorkid` and `levelOrderFlg` keep
// what the last opener gave them.
void WorklistMc::condFormat() { condition = condLevel = condAuthorCode = condStatus = 0; }

void WorklistMc::doAnswerFlgOn(int, int row) {
  // Nothing is marked if the current page is not cached or has no such row.
  if (WorkListEntry* entry = workData.row(page, row)) entry->ansflg = FLG_ON;
}

void WorklistMc::showPage() {
  unitFormat();
  getWorkListFacade();
}

void WorklistMc::unitFormat() {
  for (WorkUnitMc& unit : units) unit.blank();
  emptyTxt.visible = false;
}

void WorklistMc::getWorkListFacade() {
  if (workData.has(page)) {
    pageFromCache();
    drawPage();
  } else {
    requestPage();
  }
  root().collect_mc.unDisplay();
}

std::optional<Request> WorklistMc::pageRequest() const {
  // Puts the page number at the end of the path, so page 3 ends in "3". The tag search does not
  // use this, since it sends its page as a field.
  const auto paged = [this](const char* path, FormVars fields = {}, bool checksSession = false) {
    return Request{.path = path + std::to_string(page), .fields = std::move(fields), .checksSession = checksSession};
  };
  switch (condition) {
    case WORKLIST_COND_ALL: return paged(URL_GET_ALL_WORK_LIST);
    case WORKLIST_COND_BOOKMARK: return paged(URL_GET_BOOK_WORK);
    case WORKLIST_COND_ANSWER: return paged(URL_GET_ANSWER_WORK_LIST);
    case WORKLIST_COND_SEARCH:
      return paged(URL_GET_SEARCH_WORK_LIST2, {{"level", condLevel}, {"status", SEARCH_STATUS}});
    case WORKLIST_COND_AUTHOR: return paged(URL_GET_AUTHOR_WORK_LIST, {{"authorCode", condAuthorCode}}, true);
    case WORKLIST_COND_DESIGNATE:
    case WORKLIST_COND_PRIZE: return paged(URL_GET_DESIGNATE_WORK_LIST, {{"designate_id", designateId}}, true);
    case WORKLIST_COND_ALLLEVEL:
      return paged(URL_GET_ALL_SEARCH_WORK_LIST, {{"level", condLevel}, {"status", SEARCH_STATUS}});
    case WORKLIST_COND_WORKID:
      return paged(URL_GET_WORKID_SEARCH_WORK_LIST, {{"status", SEARCH_STATUS}, {"workid", condWorkid}});
    case WORKLIST_COND_TAG: {
      const FormVars fields{
          {"status", SEARCH_STATUS}, {"page", page}, {"tag1", tag1}, {"tag2", tag2}, {"tag3", tag3}, {"tag4", tag4}};
      return Request{.path = URL_GET_TAG_SEARCH_WORK_LIST, .fields = fields};
    }
    default: return std::nullopt;
  }
}

void WorklistMc::requestPage() {
  std::optional<Request> request = pageRequest();
  if (!request) return;
  // While this is set `canTurn` refuses, so the page cannot be turned under a running request.
  request->loadingFlg = &loadingFlg;
  request->route = CONNECT_ERROR_WORLLIST;
  // The page is captured by value because `page` may differ by the time the reply comes, for
  // instance after `displayInit` has gone back to 1.
  request->onReply = [this, asked = page](const FormVars& reply) {
    filePage(asked, reply);
    onPageAnswered(asked);
  };
  request->onError = [this, asked = page](const FormVars&) { onPageAnswered(asked); };
  fetchPage(loader, std::move(*request));
}

void WorklistMc::filePage(int askedPage, const FormVars& reply) {
  // The notice is for a visible list only, but the rows are filed even if the list has been hidden
  // meanwhile.
  if (displayFlg && reply.get("workcnt") == "0") root().effect_mc.noWorks();
  maxpage = pagesFor(reply.number("workcnt"), PER_PAGE);
  workData.file(askedPage, readRows(reply, "id", 1, PER_PAGE, readEntry));
}

void WorklistMc::onPageAnswered(int askedPage) {
  if (!displayFlg) return;
  // A reply for another page leaves the rows alone, but it may have changed `maxpage`, so the
  // paging buttons are told.
  askedPage == page ? drawPage() : tellPagingButtons();
}

void WorklistMc::drawPage() {
  if (!displayFlg) return;
  for (WorkUnitMc& unit : units) {
    // A page that is missing from the cache gives null for each row, so after an error the rows
    // are blanked.
    const WorkListEntry* entry = workData.row(page, unit.unitId);
    entry ? unit.tell(*entry) : unit.blank();
  }
  tellPageNumber();
  tellPagingButtons();
  titleChange();
  hideOtherScreens();
  root().displayAd();

  // A page that the server refused is neither empty nor all solved.
  if (!workData.has(page)) return;
  emptyTxt.visible = !workData.row(page, 1);
  if (condition == WORKLIST_COND_SEARCH) hintIfAllAnswered();
}

void WorklistMc::hideOtherScreens() {
  root().collect_mc.unDisplay();
  root().workdetail_mc.unDisplay();
  root().forceTopAway();
}

// Gives a hint only if no row on the page is unsolved. Seven solved rows fill the page and play
// `alert_reload_mc`; four solved rows, or none at all, leave row 7 missing and play
// `alert_research_mc`.
void WorklistMc::hintIfAllAnswered() {
  for (int row = 1; row <= PER_PAGE; ++row) {
    const WorkListEntry* entry = workData.row(page, row);
    if (entry && entry->ansflg != FLG_ON) return;
  }
  TitleBarMc& bar = root().title_bar_mc;
  Clip& hint = workData.row(page, PER_PAGE) ? bar.alert_reload_mc : bar.alert_research_mc;
  hint.play(art::PassingEffect::kStartFrame);
}

// The three search conditions share their titles, so `levelOrderFlg` alone tells a level-ordered
// list from a plain one.
void WorklistMc::titleChange() {
  Solvane& app = root();
  switch (condition) {
    case WORKLIST_COND_BOOKMARK: return app.displayTitle(TITLE_BOOKMARK);
    case WORKLIST_COND_ANSWER: return app.displayTitle("解答済　作品一覧");
    case WORKLIST_COND_SEARCH:
    case WORKLIST_COND_ALLLEVEL:
    case WORKLIST_COND_TAG: return levelOrderFlg ? app.displayTitle5("LV順") : app.displayTitle(kPlainTitle);
    case WORKLIST_COND_WORKID: return app.displayTitle(levelOrderFlg ? "作品No.検索" : kPlainTitle);
    case WORKLIST_COND_AUTHOR: return app.displayTitle2(authorName + "さんの作品");
    case WORKLIST_COND_DESIGNATE: return app.displayTitle3("指定創作：" + designateTitle);
    case WORKLIST_COND_PRIZE: return app.displayTitle4(designateTitle);
    default: return app.displayTitle(kPlainTitle);
  }
}

}  // namespace solvane

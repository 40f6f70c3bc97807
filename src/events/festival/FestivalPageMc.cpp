/*
 * Fills the paged festival list from server replies, which festivalData keeps by page number. For
 * a page to show, the rows are emptied first; then either the kept reply is drawn or a request
 * goes out. Its reply is stored before it is drawn. Both ways meet in tellPage, which fills the
 * rows, the page count and the paging buttons.
 */
#include "events/festival/FestivalPageMc.h"

#include <climits>

#include "shell/Solvane.h"
#include "shell/title/TitleBarMc.h"

namespace solvane {

using namespace SolvaneConst;

namespace {

constexpr int kLongestClearTime = 999'999;

}  // namespace

void FestivalWorkUnitMc::display(const FormVars& row, int listPage) {
  show(Filled);
  // An id that is not in 1 to INT_MAX becomes 0, which open() takes as nothing to open.
  festivalId = row.number("id").within(1, INT_MAX).value_or(0);
  page = listPage;
  displayFlg = true;
  festivalidTxt.setText(row.get("id"));
  titleTxt.setText(row.get("title"));
  secondtimeTxt.setText(row.get("secondtime"));
  const Number seconds = row.number("clearsec");
  // A time of 999999 still shows with its unit, while 1000000 shows as "(over)" without one.
  cleartimeTxt.affix("", seconds <= kLongestClearTime ? " 秒" : "");
  cleartimeTxt.setText(seconds > kLongestClearTime ? "(over)" : row.get("clearsec"));
  // Code 2 shows frame 3, FlagWon. A code outside the range counts as 0 and shows frame 1, without
  // a mark.
  festival_complete_flg_mc.show(row.number("clearcode").within(0, kMostFrames - 1).value_or(0) + 1);
}

void FestivalWorkUnitMc::unDisplay() {
  show(Empty);
  festivalId = 0;
  // canTurn() reads this flag on the last row, so a row left filled would let the list turn on.
  displayFlg = false;
  for (TextField* field : {&festivalidTxt, &titleTxt, &secondtimeTxt, &cleartimeTxt}) field->setText("");
  festival_complete_flg_mc.show(FestivalCompleteFlgMc::NoMark);
}

void FestivalWorkUnitMc::open() {
  if (festivalId != 0) root().onFestivalWorkUnit(festivalId, page);
}

void FestivalPageMc::display() {
  showScreen();
  page_mc.blank();
  root().title_bar_mc.show(TitleBarMc::Event);
  root().title_bar_mc.titleTxt.setText("Ralvent一覧");
}

void FestivalPageMc::unDisplay() {
  hideScreen();
  root().title_bar_mc.show(TitleBarMc::Plain);
}

void FestivalPageMc::nextPage() {
  if (canTurn(1)) turnTo(page + 1);
}

void FestivalPageMc::showPage() {
  tellPagingButtons();
  for (FestivalWorkUnitMc& unit : units) unit.unDisplay();
  emptyTxt.visible = false;
  if (const auto cached = festivalData.find(page); cached != festivalData.end()) {
    pageFromCache();
    tellPage(cached->second);
  } else {
    getFestivalDataFromDb();
  }
  root().forceTopAway();
}

void FestivalPageMc::getFestivalDataFromDb() {
  // The page is copied into the reply handler, as `page` may have moved on by the time the reply
  // comes.
  fetchPage(loader,
            {
                .path = URL_GET_FESTIVAL_DATA + std::to_string(page),
                .loadingFlg = &loadingFlg,
                .route = CONNECT_ERROR_FESTIVALLIST,
                .checksSession = true,
                .onReply = [this, asked = page](const FormVars& reply) { onCompleteGetFestivalData(asked, reply); },
                .onError = [this](const FormVars&) { tellPagingButtons(); },
            });
}

void FestivalPageMc::onCompleteGetFestivalData(int askedPage, const FormVars& reply) {
  // Stored even if the user has turned away, so that coming back to that page needs no new
  // request.
  festivalData[askedPage] = reply;
  if (askedPage == page) tellPage(reply);
}

void FestivalPageMc::tellPage(const FormVars& reply) {
  // The clamp keeps k + 1 within the rows that exist: reply rows count from 0, units from 1.
  const int count = reply.number("count").clamped(0, PER_PAGE);
  for (int k = 0; k < count; ++k) units[k + 1].display(reply.row(k), page);
  emptyTxt.visible = count == 0;
  maxpage = pageCount(reply.number("maxpage"));
  tellPageNumber();
  // Has to follow tellPageNumber(), which fills page_mc; a reply without a page total then leaves
  // that text blank.
  if (!reply.has("maxpage")) page_mc.maxpageTxt.setText("");
  // Comes after the loop, as canTurn() depends on whether row 7 was filled.
  tellPagingButtons();
}

}  // namespace solvane

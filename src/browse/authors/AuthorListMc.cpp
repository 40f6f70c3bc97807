/*
 * Pages through the authors, with authorData as a cache of the pages already fetched. Opening the
 * list leads to showPage, which first puts the rows on Loading and then either draws from the
 * cache or sends a request. Both roads meet in tellGetAuthorList, which draws what authorData
 * holds for the current page. changeCode and displayInit empty the cache, while displayList keeps
 * it.
 */
#include "browse/authors/AuthorListMc.h"

#include "shell/Solvane.h"

namespace solvane {

using namespace SolvaneConst;

void AuthorUnitMc::display(const AuthorListEntry& author) {
  show(Filled);
  displayFlg = true;
  authorCode = Number(author.id).intOr(0);
  authorcodeTxt.setText(author.id);
  nameTxt.setText(author.name);
  workcntTxt.setText(author.workcnt);
}

void AuthorUnitMc::unDisplay(Frame look) {
  show(look);
  // With the flag down, open ignores presses on a row that is loading or empty.
  displayFlg = false;
  for (TextField* field : {&authorcodeTxt, &nameTxt, &workcntTxt}) field->setText("");
}

void AuthorUnitMc::open() {
  if (!displayFlg) return;
  data = {{"authorCode", authorCode}, {"authorName", nameTxt.text()}, {"workCount", workcntTxt.text()}};
  root().onAuthorUnit(data);
}

void AuthorListMc::changeCode(int mode) {
  // The cache does not record the mode, so displayInit has to clear it, or pages of one list would
  // turn up in the other.
  favoriteFlg = mode == AUTHOR_LIST_BOOK;
  displayInit();
}

void AuthorListMc::displayInit() {
  page = 1;
  maxpage = 0;
  authorData.clear();
  displayList();
}

void AuthorListMc::displayList() {
  showScreen();
  showPage();
}

void AuthorListMc::showPage() {
  unitFormat();
  getAuthorListFacade();
}

void AuthorListMc::unitFormat() {
  for (AuthorUnitMc& unit : units) unit.unDisplay(AuthorUnitMc::Loading);
  emptyTxt.visible = false;
}

void AuthorListMc::getAuthorListFacade() {
  // Looks for a first row, not just a filed page, so a page that came back empty is requested anew
  // when it is shown again.
  if (authorData.row(page, 1)) {
    pageFromCache();
    tellGetAuthorList();
  } else {
    getAllAuthorList();
  }
}

std::string AuthorListMc::getUrl() const {
  return (favoriteFlg ? URL_GET_BOOKAUTHOR_LIST : URL_GET_AUTHOR_LIST) + std::to_string(page);
}

void AuthorListMc::getAllAuthorList() {
  const auto giveUp = [this] {
    // Lowered before the redraw, because canTurn refuses to turn while it is up.
    loadingFlg = false;
    tellGetAuthorList();
  };
  fetchPage(loader,
            {
                .path = getUrl(),
                .loadingFlg = &loadingFlg,
                .onReply = [this, asked = page](const FormVars& reply) { onCompleteGetAllAuthorList(asked, reply); },
                .onError = [giveUp](const FormVars&) { giveUp(); },
                .onNoReply = giveUp,
            });
  exePagingBtn();
}

void AuthorListMc::onPageFailed() {
  for (AuthorUnitMc& unit : units) unit.unDisplay(AuthorUnitMc::Empty);
}

void AuthorListMc::onCompleteGetAllAuthorList(int askedPage, const FormVars& reply) {
  saveGetAuthorList(askedPage, reply);
  tellGetAuthorList();
}

void AuthorListMc::saveGetAuthorList(int askedPage, const FormVars& reply) {
  const auto readAuthor = [](const FormVars& row) {
    return AuthorListEntry{row.get("id"), row.text("name"), row.get("workcnt")};
  };
  maxpage = pagesFor(reply.number("authorcnt"), PER_PAGE);
  // Filed under the page that was asked for, which need not be the one now shown.
  authorData.file(askedPage, readRows(reply, "id", 1, PER_PAGE, readAuthor));
}

void AuthorListMc::tellGetAuthorList() {
  if (!displayFlg) return;
  for (int row = 1; row <= PER_PAGE; ++row) {
    const AuthorListEntry* author = authorData.row(page, row);
    author ? units[row].display(*author) : units[row].unDisplay(AuthorUnitMc::Empty);
  }
  emptyTxt.setText(favoriteFlg ? "ブックマークした作者はいません" : "作者はまだいません");
  // Requires a filed page, so that a failed request is not taken for an empty list. It must come
  // after the loop, which sets units[1].displayFlg.
  emptyTxt.visible = authorData.has(page) && !units[1].displayFlg;
  tellPageNumber();
  exePagingBtn();
  root().displayAd();
}

}  // namespace solvane

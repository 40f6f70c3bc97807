/*
 * Runs the rows, empty note and paging bar of a panel, leaving the look of a row to the subclass's
 * `tellRow`. Replies are filed first and shown from the cache by `showRows`.
 */
#include "browse/panel/ListPanel.h"

#include "art/Panels.h"
#include "shell/common/Buttons.h"

namespace solvane {

ListPanel::ListPanel(Seat seat, std::string heading, std::string_view emptyNote, int perPage)
    : PagedScreen(seat, listPanelArt(std::move(heading))),
      emptyTxt(addEmptyNote(*this, emptyNote)),
      page_mc(add<PageNumber>({"page_mc", pagingBox(0), {Shown}})),
      btn_back_mc(add<BtnNormalBackMc>({"btn_back_mc", pagingBox(-1), {Shown}}, *this)),
      btn_next_mc(add<BtnNormalNextMc>({"btn_next_mc", pagingBox(1), {Shown}}, *this)),
      perPage_(perPage) {
  add<BtnCloseMc>({"btn_close_mc", art::kTitleRightButton, {Shown}}, *this);
}

void ListPanel::fileReply(Pages& pages, int number, const FormVars& reply) const {
  std::vector<FormVars> rows;
  // Places count from 1. A short reply still files `perPage_` rows, the missing ones being empty.
  for (int place = 1; place <= perPage_; ++place) rows.push_back(reply.row(place));
  pages.file(number, std::move(rows));
  pages.maxpage = pageCount(reply.number("maxpage"));
}

void ListPanel::blankRows() {
  // Empty fields make `tellRow` clear the place.
  for (int place = 1; place <= perPage_; ++place) tellRow(place, {});
  emptyTxt.visible = false;
}

void ListPanel::showRows(Pages& pages) {
  // Starts from "empty"; the first row that `tellRow` accepts takes the note away.
  emptyTxt.visible = true;
  for (int place = 1; place <= perPage_; ++place) {
    const FormVars* row = pages.row(page, place);
    if (tellRow(place, row ? *row : FormVars())) emptyTxt.visible = false;
  }
  maxpage = pages.maxpage;
  tellPaging();
}

void ListPanel::tellPaging() {
  tellPagingButtons();
  tellPageNumber();
}

}  // namespace solvane

#pragma once

#include <algorithm>

#include "browse/panel/ListArt.h"
#include "shell/common/PageCache.h"
#include "shell/common/Paging.h"

namespace solvane {

/// A list that covers the screen which opened it: a header with a close button, numbered rows and a paging bar.
class ListPanel : public PagedScreen {
 public:
  /// Every place of a fetched page has its row, an empty one where the reply had none. The page count is 0 until a
  /// reply has told it.
  struct Pages : PageCache<FormVars> {
    int maxpage = 0;
  };

  TextField& emptyTxt;
  PageNumber& page_mc;
  BtnNormalBackMc& btn_back_mc;
  BtnNormalNextMc& btn_next_mc;
  bool loadingFlg = false;

  void unDisplay() { hideScreen(); }
  virtual void onBtnClose() { unDisplay(); }
  /// From the cache, or by a request.
  virtual void displayPage() = 0;

 protected:
  /// `emptyNote` is shown in place of the rows when there are none.
  ListPanel(Seat seat, std::string heading, std::string_view emptyNote, int perPage);

  /// As many rows as a page has, sharing the room between the list's title and its paging bar, and over them the
  /// note that says when the page is on its way or could not be had.
  template <class Row>
  Numbered<Row> addUnits(auto&... args) {
    const double pitch = kRowsArea.h / perPage_;
    const Rect first{kRowsArea.x, kRowsArea.y, kRowsArea.w, std::max(pitch - kRowGap, kLeastRowHeight)};
    Numbered<Row> rows = addNumbered<Row>(perPage_, {"unit", first, {Shown}}, {0, pitch}, args...);
    add<PageLoadNote>({"load_note_mc", kListLoadNote, {Shown}}, *this);
    return rows;
  }

  /// Shows a row of a reply in that place. False if it holds nothing to show, which leaves the place empty.
  virtual bool tellRow(int number, const FormVars& row) = 0;

  /// Files the rows of a reply as page `number`, and notes its page count.
  void fileReply(Pages& pages, int number, const FormVars& reply) const;
  /// Empties the rows while a page is on its way.
  void blankRows();
  /// Shows the current one of the pages, and the paging bar to go with it.
  void showRows(Pages& pages);
  void tellPaging();

 private:
  static constexpr Rect kRowsArea{12, 178, 456, 464};
  static constexpr double kRowGap = 5;
  static constexpr double kLeastRowHeight = 44;

  void showPage() override { displayPage(); }
  void tellPageNumber() override { page_mc.tell(page, maxpage); }
  void turn(int step) override { turnOrStay(step); }

  int perPage_;
};

}  // namespace solvane

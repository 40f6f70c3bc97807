#pragma once

#include <algorithm>
#include <functional>

#include "shell/OrvoConnector.h"
#include "shell/common/PageCache.h"
#include "shell/common/Paging.h"

namespace solvane {

/// A paged list of an event. It brings a header of its own, and asks the server only for the pages that it lacks.
class EventList : public PagedScreen {
 public:
  /// Every place of a fetched page has its row, an empty one where the reply had none.
  struct Pages : PageCache<FormVars> {
    int maxpage = 1;
  };

  TextField& headingTxt;
  TextField& emptyTxt;
  PageNumber& page_mc;
  BtnNormalBackMc& btn_back_mc;
  BtnNormalNextMc& btn_next_mc;
  bool loadingFlg = false;

  void unDisplay() { hideScreen(); }
  virtual void onBtnClose() = 0;

  /// From the cache, or by a request.
  virtual void displayPage();
  /// Fills the rows from the cache.
  virtual void displayUnit();
  void onCompleteGetList(const FormVars& asked, const FormVars& reply);
  /// Files the reply under the request's fields.
  void tellGetList(const FormVars& asked, const FormVars& reply);

 protected:
  struct Plan {
    const char* path;
    int perPage;
    const char* heading;
    /// Shown in place of the rows when there are none.
    const char* emptyNote;
  };

  EventList(Seat seat, const Plan& plan);

  /// As many rows as a page has, sharing the room between the list's title and its paging bar.
  template <class Row>
  Numbered<Row> addRows(auto&... args) {
    const double pitch = kRowsArea.h / plan_.perPage;
    const Rect first{kRowsArea.x, kRowsArea.y, kRowsArea.w, std::max(pitch - kRowGap, kLeastRowHeight)};
    return addNumbered<Row>(plan_.perPage, {"unit", first, {Shown}}, {0, pitch}, args...);
  }

  /// The request fields that name the current page.
  virtual FormVars query() const { return {{"page", page}}; }
  virtual Pages& pagesOf(const FormVars& asked) = 0;
  /// Shows a row of a reply in that place, or empties the place. Returns whether it shows something.
  virtual bool tellRow(int number, const FormVars& row) = 0;

  bool isCached() { return pagesOf(query()).has(page); }
  void requestPage(std::function<void(const FormVars& asked, const FormVars& reply)> onReply);
  bool stillShows(const FormVars& asked) const { return displayFlg && asked == query(); }
  /// A press that leads nowhere shows the page again, which retries one that has failed.
  void turn(int step) override { turnTo(canTurn(step) ? page + step : page); }

 private:
  static constexpr Rect kRowsArea{12, 178, 456, 464};
  static constexpr double kRowGap = 5;
  static constexpr double kLeastRowHeight = 44;

  void showPage() override { displayPage(); }
  void onFailure(const FormVars& asked);

  Plan plan_;
  OrvoConnector loader{*this};
};

}  // namespace solvane

#pragma once

#include <map>

#include "browse/panel/ListArt.h"
#include "shell/OrvoConnector.h"
#include "shell/SolvaneConst.h"
#include "shell/common/PageCache.h"
#include "shell/common/Paging.h"

namespace solvane {

/// A list about one work or festival at a time, fetched page by page. Its page outlasts a change of subject.
class PagedPanel : public PagedScreen {
 public:
  static constexpr int kRows = SolvaneConst::RANKING_PAGE_CNT;

  struct Subject {
    int maxpage = 1;
    PageCache<FormVars> pages;
  };
  /// By the id of the work or festival.
  using Cache = std::map<int, Subject>;
  struct Asked {
    int id;
    int page;
  };

  TextField& titleTxt;
  TextField& emptyTxt;
  PageNumber& page_mc;
  BtnNormalBackMc& btn_back_mc;
  BtnNormalNextMc& btn_next_mc;
  bool loadingFlg = false;

  void unDisplay() { hideScreen(); }
  virtual void onBtnClose() { unDisplay(); }
  /// From the cache, or by a request.
  virtual void displayPage();
  /// Fills the rows from the cache.
  void displayUnit();

 protected:
  static constexpr std::nullopt_t kKeepRoute = std::nullopt;

  PagedPanel(Seat seat, std::string heading, std::string_view emptyNote);

  template <class Row>
  Numbered<Row> addUnits() {
    return addNumbered<Row>(kRows, {"unit", kFirstRow, {Shown}}, kRowPitch);
  }
  void open(int id, std::string_view title);

  virtual void fetchPage() = 0;
  virtual void drawPage() { displayUnit(); }
  /// Shows a row of a reply in that place. False if it holds nothing to show, which leaves the place empty.
  virtual bool tellRow(int number, const FormVars& row) = 0;

  /// Asks for the current page, naming the subject in the field `idField`.
  void requestPage(std::string path, std::string_view idField, std::function<void(Asked, const FormVars&)> onReply,
                   std::optional<int> route = SolvaneConst::CONNECT_ERROR_NORMAL);
  void storePage(Asked asked, const FormVars& reply);
  /// The same, but a reply without `maxpage` is dropped, so that its page is asked for again.
  void filePage(Asked asked, const FormVars& reply);
  void drawIfStillShown(Asked asked);

  int subjectId_ = 0;
  Cache cache_;

 private:
  static constexpr Rect kFirstRow{12, 178, 456, 53};
  static constexpr Point kRowPitch{0, 58};

  void showPage() override { displayPage(); }
  void turn(int step) override { turnOrStay(step); }
  void tellPaging();

  OrvoConnector loader{*this};
};

}  // namespace solvane

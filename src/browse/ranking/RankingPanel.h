#pragma once

#include <map>

#include "browse/ranking/RankingRows.h"
#include "shell/OrvoConnector.h"
#include "shell/SolvaneConst.h"
#include "shell/common/PageCache.h"
#include "shell/common/Paging.h"

namespace solvane {

/// The backing and the title band of a list that covers the screen which opened it, on its shown frame.
Painter listPanelArt(std::string heading);
/// Says what the list is of, below the title band.
TextField& addListTitle(Clip& panel, std::string name = "titleTxt");
/// Says that the list is empty. It starts invisible.
TextField& addEmptyNote(Clip& panel, std::string_view words);

/// A ranking of one work or festival at a time, eight places a page. Its page outlasts a change of subject.
class RankingPanel : public PagedScreen {
 public:
  struct Ranking {
    int maxpage = 1;
    PageCache<FormVars> pages;
  };
  /// By the id of the work or festival.
  using Cache = std::map<int, Ranking>;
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
  RankingPanel(Seat seat, std::string heading);

  template <class Row>
  void addRows() {
    valueKey_ = Row::kValueKey;
    for (Row& row : addNumbered<Row>(SolvaneConst::RANKING_PAGE_CNT, {"unit", kFirstRow, {Shown}}, kRowPitch)) {
      units_.append(row);
    }
  }

  virtual void getRankingData() = 0;
  /// Asks for the current page, naming the subject in the field `idField`.
  void requestPage(std::string path, std::string_view idField, std::function<void(Asked, const FormVars&)> onReply);
  /// A reply without `maxpage` is dropped, so that its page is asked for again.
  void filePage(Asked asked, const FormVars& reply);
  void drawIfStillShown(Asked asked);

  int subjectId_ = 0;
  Cache cache_;

 private:
  static constexpr Rect kFirstRow{12, 178, 456, 53};
  static constexpr Point kRowPitch{0, 58};

  void showPage() override { displayPage(); }
  /// A press that leads nowhere shows the page again, which retries one that has failed.
  void turn(int step) override { turnTo(canTurn(step) ? page + step : page); }
  void tellPaging();

  Numbered<RankingRow> units_;
  std::string valueKey_;
  OrvoConnector loader{*this};
};

}  // namespace solvane

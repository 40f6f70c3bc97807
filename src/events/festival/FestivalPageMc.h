#pragma once

#include <map>

#include "shell/OrvoConnector.h"
#include "shell/common/Paging.h"

namespace solvane {

/// Frame 1 is blank, and each completion code has the frame after its number.
struct FestivalCompleteFlgMc : Clip {
  enum Frame { NoMark = 1, Cleared = 2, FlagWon = 3 };

  explicit FestivalCompleteFlgMc(Seat seat);
};

/// A row of the festival list.
class FestivalWorkUnitMc : public AppClip {
 public:
  enum Frame { Filled = 1, Empty = 2 };

  explicit FestivalWorkUnitMc(Seat seat);

  TextField& festivalidTxt;
  TextField& titleTxt;
  TextField& secondtimeTxt;
  TextField& cleartimeTxt;
  FestivalCompleteFlgMc& festival_complete_flg_mc;

  int festivalId = 0;
  int page = 1;
  bool displayFlg = false;

  void display(const FormVars& row, int listPage);
  void unDisplay();

 private:
  void open();
};

struct PageFestivalMc : PageIndicator {
  using PageIndicator::PageIndicator;
};

/// The list of all festivals.
class FestivalPageMc : public PagedScreen {
 public:
  static constexpr int PER_PAGE = 7;

  explicit FestivalPageMc(Seat seat);

  Numbered<FestivalWorkUnitMc> units;
  TextField& emptyTxt;
  PageFestivalMc& page_mc;
  PageLoadNote& load_note_mc;

  bool loadingFlg = false;
  /// The replies, by page.
  std::map<int, FormVars> festivalData;

  /// Shows no rows yet: `displayFestivalList` follows.
  void display();
  void unDisplay();
  void displayFestivalList(int number) { turnTo(number); }
  void nextPage();
  void backPage() { turn(-1); }

  void getFestivalDataFromDb();
  void onCompleteGetFestivalData(int askedPage, const FormVars& reply);

 private:
  void showPage() override;
  void tellPageNumber() override { page_mc.tell(page, maxpage); }
  /// A full page always leads on, even the last one.
  bool canTurn(int step) const override { return step > 0 ? units[PER_PAGE].displayFlg : page > 1; }
  void tellPage(const FormVars& reply);

  OrvoConnector loader{*this};
};

}  // namespace solvane

#pragma once

#include <algorithm>

#include "art/Button.h"
#include "shell/OrvoConnector.h"
#include "shell/common/Screen.h"
#include "stage/TextField.h"

namespace solvane {

class PagingButton;
class PageLoadNote;

/// A screen that shows one page of a list at a time.
class PagedScreen : public Screen {
 public:
  /// No count from the server makes a list longer than this.
  static constexpr int kMostPages = 1'000'000;

  using Screen::Screen;

  int page = 1;
  /// Below 1 while no reply has told the list's count.
  int maxpage = 1;

  void onBtnNormalNext() { turn(1); }
  void onBtnNormalBack() { turn(-1); }
  void onBtnNormalTenNext() { turn(10); }
  void onBtnNormalTenBack() { turn(-10); }
  void onBtnNormalHundredNext() { turn(100); }
  void onBtnNormalHundredBack() { turn(-100); }
  /// Shows that page, without asking `canTurn`.
  void turnTo(int number);

  /// The number of pages that `count` rows fill; at least 1.
  static int pagesFor(const Number& count, int perPage);
  /// A page count as a server tells it. A list without rows still has its first page, so it is at least 1.
  static int pageCount(const Number& told) { return told.clamped(1, kMostPages); }

 protected:
  /// Shows `page`, from the cache or by a request.
  virtual void showPage() = 0;
  /// By default, whether a page lies in that direction.
  virtual bool canTurn(int step) const { return step > 0 ? page < maxpage : page > 1; }
  /// By default, moves if `canTurn`, stopping at the first and the last page.
  virtual void turn(int step);
  /// A `turn` by which a press that leads nowhere shows the page again, and so retries one that has failed.
  void turnOrStay(int step) { canTurn(step) ? PagedScreen::turn(step) : showPage(); }
  /// Gives each paging button its enabled or disabled look, as `canTurn` says.
  void tellPagingButtons();
  /// Shows the current page in the list's number. It is told whenever that page is asked for, comes or fails, so that
  /// the number, the paging buttons and the note that asks again all speak of the one page.
  virtual void tellPageNumber() {}

  /// Asks for the current page. Until the answer comes, the list's note says that the page is on its way; if it is
  /// refused, that it failed, and a press on the note asks again. A connection that fails is heard of only at the
  /// time-out, as an answer that does not come. Once the page is told failed, the list's flag no longer holds its
  /// paging back; an answer that comes after that is still drawn.
  void fetchPage(OrvoConnector& loader, Request request);
  /// The current page is drawn from the cache: no request speaks for it any more.
  void pageFromCache();
  /// The current page could not be had. A list whose rows say that they wait makes them stop.
  virtual void onPageFailed() {}
  /// The rows that a page that could not be had leaves out, so that its note stands alone.
  template <class Row>
  void noteStandsFor(const Numbered<Row>& rows) {
    for (Row& row : rows) rows_.emplace_back(row);
  }

 private:
  friend class PagingButton;
  friend class PageLoadNote;

  void tellLoad(int frame);
  /// The page has been waited for as long as a time-out would, with no counter left to end the wait.
  void giveUpPage();

  std::vector<std::reference_wrapper<PagingButton>> buttons_;
  std::vector<std::reference_wrapper<Clip>> rows_;
  PageLoadNote* loadNote_ = nullptr;
  /// The channel of the page that was asked for last.
  OrvoConnector* fetching_ = nullptr;
  /// Counts the requests for pages, so that only the last one speaks.
  int fetches_ = 0;
};

/// In place of a list's rows: nothing, a page on its way, or a page that could not be had, with a button that asks
/// for it again.
class PageLoadNote : public Clip {
 public:
  enum Frame { Nothing = 1, Loading, Failed };

  PageLoadNote(Seat seat, PagedScreen& holder);

 private:
  friend class PagedScreen;

  /// Shows the frame. While a page is on its way, the note counts the frames itself as well: another request's reply
  /// stops the shared counter, which would then leave the list waiting without end.
  void tell(int frame);
  void countWaiting();

  PagedScreen& holder_;
  int waited_ = 0;
};

/// Where a screen's paging bar usually lies.
inline constexpr Rect kPagingBar{12, 646, 456, 44};
/// Where a list usually says that its page is on its way or could not be had.
inline constexpr Rect kListLoadNote{12, 300, 456, 104};

/// The place of a button in a paging bar, by its step: ±1, ±10 or ±100. Step 0 is the page number between them.
Rect pagingBox(int step, Rect bar = kPagingBar);

class PagingButton : public art::Button {
 public:
  PagingButton(Seat seat, PagedScreen& holder, int pages, Action action);

  const int pageStep;
};

template <int Pages, void (PagedScreen::*Operation)()>
struct NormalPagingButton : PagingButton {
  NormalPagingButton(Seat seat, PagedScreen& holder)
      : PagingButton(seat, holder, Pages, [&holder] { (holder.*Operation)(); }) {}
};

struct BtnNormalNextMc : NormalPagingButton<1, &PagedScreen::onBtnNormalNext> {
  using NormalPagingButton::NormalPagingButton;
};
struct BtnNormalBackMc : NormalPagingButton<-1, &PagedScreen::onBtnNormalBack> {
  using NormalPagingButton::NormalPagingButton;
};
struct BtnNormalTenNextMc : NormalPagingButton<10, &PagedScreen::onBtnNormalTenNext> {
  using NormalPagingButton::NormalPagingButton;
};
struct BtnNormalTenBackMc : NormalPagingButton<-10, &PagedScreen::onBtnNormalTenBack> {
  using NormalPagingButton::NormalPagingButton;
};
struct BtnNormalHundredNextMc : NormalPagingButton<100, &PagedScreen::onBtnNormalHundredNext> {
  using NormalPagingButton::NormalPagingButton;
};
struct BtnNormalHundredBackMc : NormalPagingButton<-100, &PagedScreen::onBtnNormalHundredBack> {
  using NormalPagingButton::NormalPagingButton;
};

/// "3 / 46".
class PageNumber : public Clip {
 public:
  explicit PageNumber(Seat seat);

  TextField& pageTxt;
  TextField& maxpageTxt;

  /// A `maxpage` below 1 is a count that no reply has told yet, such as that of a list whose first page could not be
  /// had: the number stays blank rather than guess one.
  void tell(int page, int maxpage);
  void blank();
};

/// A page number that can be pressed: the presses jump to the last page and to the first in turn. Without a number it
/// stays out of view and out of reach, since its arrow would lead nowhere that can be told.
class PageIndicator : public PageNumber {
 public:
  PageIndicator(Seat seat, PagedScreen& holder);

  /// The arrow that says where the next press leads.
  Clip& mm;
  bool vectorFlg = false;

 protected:
  bool isHeldBack() const override { return pageTxt.text().empty(); }
};

}  // namespace solvane

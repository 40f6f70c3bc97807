/*
 * Moves a list from page to page and keeps its number, buttons and load note in step. A turn sets
 * `page` and calls `showPage`; `fetchPage` and `pageFromCache` then report through `tellLoad`,
 * which updates all three together. The note and the buttons register themselves with the screen
 * as they are built. `fetches_` numbers the requests, so that an answer to an earlier one leaves
 * the note alone.
 */
#include "shell/common/Paging.h"

#include <algorithm>
#include <cstdlib>

#include "art/Panels.h"
#include "shell/Solvane.h"
#include "shell/login/LoginMc.h"

namespace solvane {
namespace {

constexpr double kButtonWidth = 54;
constexpr double kButtonPitch = 58;
constexpr double kNumberWidth = 108;
constexpr double kSlashRoom = 6;
constexpr double kNumberHeight = 24;
constexpr TextStyle kNumberStyle = art::kBody.heavy().shrunk();
constexpr double kNoteTextHeight = 48;
constexpr Rect kRetryButton{0, 0, 220, 48};

enum Arrow { ToLast = 1, ToFirst = 2 };

art::ButtonLook lookOf(int step) {
  if (std::abs(step) == 1) return art::secondary("", step > 0 ? art::Icon::Next : art::Icon::Back);
  return art::secondary((step > 0 ? "+" : "−") + std::to_string(std::abs(step)));
}

void drawJumpArrow(Picture& picture, Rect box, int frame) {
  const bool last = frame == ToLast;
  picture.text(last ? "最後へ" : "最初へ", box.moved(last ? -6 : 6, 0),
               art::kCaption.sized(12).in(art::kIndigoLight).centered());
  art::drawIcon(picture, last ? art::Icon::Last : art::Icon::First, box.center() + Point{last ? 20.0 : -20.0, 0},
                art::kIndigoLight, 12);
}

}  // namespace

int PagedScreen::pagesFor(const Number& count, int perPage) {
  // Rounds up: 21 rows at 10 a page give 20 / 10 + 1 = 3, and 20 rows give 2. `perPage` must be
  // above 0, and small enough for the product to fit an int.
  return (count.clamped(1, kMostPages * perPage) - 1) / perPage + 1;
}

void PagedScreen::turn(int step) {
  // Only a forward step is cut here. A backward one may pass 1, as from page 5 by -10 to -5, and
  // `turnTo` brings it up to 1.
  if (canTurn(step)) turnTo(step > 0 ? std::min(page + step, maxpage) : page + step);
}

void PagedScreen::turnTo(int number) {
  page = std::clamp(number, 1, kMostPages);
  showPage();
}

void PagedScreen::tellPagingButtons() {
  for (PagingButton& button : buttons_) {
    button.show(canTurn(button.pageStep) ? button.Enabled : button.Disabled);
  }
}

void PagedScreen::fetchPage(OrvoConnector& loader, Request request) {
  const int fetch = ++fetches_;
  // The buttons that are told now go by it.
  if (request.loadingFlg) *request.loadingFlg = true;
  tellLoad(PageLoadNote::Loading);
  // A stale answer finds the counter moved on and does not touch the note, though its own handler
  // still runs.
  const auto settle = [this, fetch](int frame) {
    if (fetch == fetches_) tellLoad(frame);
  };
  request.onReply = [settle, then = std::move(request.onReply)](const FormVars& reply) {
    settle(PageLoadNote::Nothing);
    if (then) then(reply);
  };
  // The handler goes first, so that the buttons and the number told by `settle` see what it
  // changed.
  request.onError = [settle, then = std::move(request.onError)](const FormVars& reply) {
    if (then) then(reply);
    settle(PageLoadNote::Failed);
  };
  request.onNoReply = [settle, flag = request.loadingFlg, then = std::move(request.onNoReply)] {
    if (flag) *flag = false;
    if (then) then();
    settle(PageLoadNote::Failed);
  };
  fetching_ = &loader;
  loader.request(std::move(request));
}

void PagedScreen::pageFromCache() {
  // Disowns a request still under way, which could otherwise mark this page as failed.
  ++fetches_;
  tellLoad(PageLoadNote::Nothing);
}

void PagedScreen::giveUpPage() {
  // The list hears it from its channel, as it would at a time-out.
  if (fetching_) fetching_->giveUp();
  // If giving up the channel has already told the failure, the note is past `Loading` and
  // `onPageFailed` does not run again.
  if (loadNote_ && loadNote_->currentFrame() == PageLoadNote::Loading) tellLoad(PageLoadNote::Failed);
}

void PagedScreen::tellLoad(int frame) {
  // For a screen without a note, nothing below happens, so its number and buttons are not told
  // from here.
  if (!loadNote_) return;
  loadNote_->tell(frame);
  // While a page loads, the old rows stay in view.
  for (Clip& row : rows_) row.visible = frame != PageLoadNote::Failed;
  tellPageNumber();
  tellPagingButtons();
  if (frame == PageLoadNote::Failed) onPageFailed();
}

PageLoadNote::PageLoadNote(Seat seat, PagedScreen& holder) : Clip(seat), holder_(holder) {
  holder.loadNote_ = this;
  const TextStyle style = art::kBody.in(art::kSoft).centered().middle();
  const Rect words{0, 0, box().w, kNoteTextHeight};
  add<TextField>({"loadingTxt", words, {Loading}}, style, "読み込み中…");
  add<TextField>({"failedTxt", words, {Failed}}, style, "読み込めませんでした");
  const Rect retry = kRetryButton.moved(box().w / 2 - kRetryButton.w / 2, kNoteTextHeight + 8);
  add<art::Button>({"btn_retry_mc", retry, {Failed}}, art::secondary("もう一度読み込む", art::Icon::Reload),
                   [&holder] { holder.showPage(); });
  show(Nothing);
}

void PageLoadNote::tell(int frame) {
  show(frame);
  waited_ = 0;
  onEveryFrame(frame == Loading ? [this] { countWaiting(); } : Action());
}

void PageLoadNote::countWaiting() {
  // While the shared counter runs, its time-out speaks for the page, at the same moment as for every other screen.
  const LoginMc& counter = holder_.root().login_mc;
  // The increment comes first, so frames count even while the shared counter runs; once that stops
  // past the limit, the next frame gives up.
  if (++waited_ > counter.maxTimeCount && !counter.timer_play_flg) holder_.giveUpPage();
}

Rect pagingBox(int step, Rect bar) {
  if (step == 0) return Rect::around(bar.center(), kNumberWidth, bar.h);
  const int place = std::abs(step) >= 100 ? 2 : std::abs(step) >= 10 ? 1 : 0;
  // Steps 1, 10 and 100 lie 85, 143 and 201 from the centre. The outermost button thus ends at 201
  // + 27 = 228, exactly half of the usual bar's 456.
  const double offset = kNumberWidth / 2 + (place + 1) * kButtonPitch - kButtonWidth / 2;
  return Rect::around(bar.center() + Point{step > 0 ? offset : -offset, 0}, kButtonWidth, bar.h);
}

PagingButton::PagingButton(Seat seat, PagedScreen& holder, int pages, Action action)
    : Button(seat, lookOf(pages), std::move(action)), pageStep(pages) {
  holder.buttons_.emplace_back(*this);
  show(Disabled);
}

PageNumber::PageNumber(Seat seat)
    : Clip(seat),
      pageTxt(add<TextField>({"pageTxt", {0, 0, box().w / 2 - kSlashRoom - 2, box().h}}, kNumberStyle.right())),
      maxpageTxt(
          add<TextField>({"maxpageTxt", {box().w / 2 - 3, 0, box().w / 2 + 3, box().h}}, kNumberStyle).affix("/ ")) {}

void PageNumber::tell(int page, int maxpage) {
  if (maxpage < 1) return blank();
  pageTxt.setText(page);
  maxpageTxt.setText(maxpage);
}

void PageNumber::blank() {
  pageTxt.setText("");
  maxpageTxt.setText("");
}

PageIndicator::PageIndicator(Seat seat, PagedScreen& holder)
    : PageNumber(seat), mm(add({"mm", {0, kNumberHeight, box().w, box().h - kNumberHeight}}, drawJumpArrow)) {
  for (TextField* number : {&pageTxt, &maxpageTxt}) number->resize(number->box().w, kNumberHeight + 2);
  dimsWhileHeld = true;
  setArt([](Picture& picture, Rect area, int) { picture.touchArea(area); });
  onPress([this, &holder] {
    // Flipped before use: the first press goes to `maxpage` and turns the arrow to `ToFirst`, the
    // second goes back to page 1. The flag follows the presses, not the page shown.
    vectorFlg = !vectorFlg;
    mm.show(vectorFlg ? ToFirst : ToLast);
    holder.turnTo(vectorFlg ? holder.maxpage : 1);
  });
}

}  // namespace solvane

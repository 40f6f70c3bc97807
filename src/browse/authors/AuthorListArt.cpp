/*
 * Draws and assembles the author list: its rows, the paging buttons, the page number, the notes
 * and a button in the title band. Rows start Empty; AuthorListMc fills them later through display
 * and unDisplay, and drawRow follows the frame these set. A press on a row goes to its open, one
 * on a paging button to the list.
 */
#include "art/Panels.h"
#include "browse/authors/AuthorListMc.h"
#include "browse/panel/ListArt.h"
#include "browse/search/ListEntries.h"

namespace solvane {
namespace {

constexpr Rect kSearchWorks{388, 88, 88, 44};

// Places within a row count from its own corner. In a row 65 high, 32.5 centres the portrait and
// the arrow. The name ends at 66 + 262 = 328, just short of the work count, which runs from 332 to
// 420 and leaves the rest to the arrow.
constexpr Point kRowPortrait{34, 32.5};
constexpr Rect kRowName{66, 7, 262, 30};
constexpr Rect kRowCode{66, 36, 262, 22};
constexpr Rect kRowWorks{332, 0, 88, 65};
constexpr Point kRowArrow{437, 32.5};

struct BtnAuthorNextMc : PagingButton {
  BtnAuthorNextMc(Seat seat, AuthorListMc& list) : PagingButton(seat, list, 1, [&list] { list.onBtnAuthorNext(); }) {}
};

struct BtnAuthorBackMc : PagingButton {
  BtnAuthorBackMc(Seat seat, AuthorListMc& list) : PagingButton(seat, list, -1, [&list] { list.onBtnAuthorBack(); }) {}
};

void drawRow(Picture& picture, Rect box, int frame) {
  if (frame == AuthorUnitMc::Loading) picture.rect(box, art::kOff.faded(0.5), art::kRadius);
  // Empty draws nothing, so a page with fewer authors than PER_PAGE shows no blank cards.
  if (frame != AuthorUnitMc::Filled) return;
  art::drawCard(picture, box);
  picture.circle(kRowPortrait, 21, art::kMist);
  art::drawIcon(picture, art::Icon::Person, kRowPortrait, art::kIndigoLight);
  art::drawIcon(picture, art::Icon::Next, kRowArrow, art::kSoft, 18);
}

}  // namespace

AuthorUnitMc::AuthorUnitMc(Seat seat)
    : AppClip(seat, drawRow),
      authorcodeTxt(add<TextField>({"authorcodeTxt", kRowCode}, art::kNote).affix("作者No.")),
      nameTxt(add<TextField>({"nameTxt", kRowName}, art::kStrong)),
      workcntTxt(add<TextField>({"workcntTxt", kRowWorks}, art::kBody.heavy().in(art::kIndigo).right().shrunk())
                     .affix("", " 作品")) {
  dimsWhileHeld = true;
  onPress([this] { open(); });
  show(Empty);
}

// emptyTxt starts blank because its wording depends on favoriteFlg; tellGetAuthorList sets it with
// each drawing.
AuthorListMc::AuthorListMc(Seat seat)
    : PagedScreen(seat, listArt()),
      units(addNumbered<AuthorUnitMc>(PER_PAGE, {"unit", kFirstListRow, {Shown}}, kListRowPitch)),
      emptyTxt(addEmptyNote(*this, "")),
      page_mc(add<PageAuthorListMc>({"page_mc", pagingBox(0), {Shown}}, *this)),
      load_note_mc(add<PageLoadNote>({"load_note_mc", kListLoadNote, {Shown}}, *this)) {
  add<BtnNormalTenBackMc>({"btn_normal_ten_back_mc", pagingBox(-10), {Shown}}, *this);
  add<BtnAuthorBackMc>({"btn_normal_back_mc", pagingBox(-1), {Shown}}, *this);
  add<BtnAuthorNextMc>({"btn_normal_next_mc", pagingBox(1), {Shown}}, *this);
  add<BtnNormalTenNextMc>({"btn_normal_ten_next_mc", pagingBox(10), {Shown}}, *this);
  add<BtnWorklistMc>({"btn_worklist_mc", kSearchWorks, {Shown}});
}

}  // namespace solvane

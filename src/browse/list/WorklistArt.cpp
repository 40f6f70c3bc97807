/*
 * Lays out the work list: seven rows at a fixed pitch, the empty note, the page number, the
 * loading note and six buttons that turn by 1, 10 or 100 pages either way. No references to the
 * buttons are kept, as each is handed the list when it is made.
 */
#include "browse/list/WorklistMc.h"
#include "browse/panel/ListArt.h"

namespace solvane {

WorklistMc::WorklistMc(Seat seat)
    : PagedScreen(seat, listArt()),
      units(addNumbered<WorkUnitMc>(PER_PAGE, {"unit", kFirstListRow, {Shown}}, kListRowPitch)),
      emptyTxt(addEmptyNote(*this, "表示する作品がありません")),
      page_mc(add<PageWorkListMc>({"page_mc", pagingBox(0), {Shown}}, *this)),
      load_note_mc(add<PageLoadNote>({"load_note_mc", kListLoadNote, {Shown}}, *this)) {
  add<BtnNormalHundredBackMc>({"btn_normal_hundred_back_mc", pagingBox(-100), {Shown}}, *this);
  add<BtnNormalTenBackMc>({"btn_normal_ten_back_mc", pagingBox(-10), {Shown}}, *this);
  add<BtnNormalBackMc>({"btn_normal_back_mc", pagingBox(-1), {Shown}}, *this);
  add<BtnNormalNextMc>({"btn_normal_next_mc", pagingBox(1), {Shown}}, *this);
  add<BtnNormalTenNextMc>({"btn_normal_ten_next_mc", pagingBox(10), {Shown}}, *this);
  add<BtnNormalHundredNextMc>({"btn_normal_hundred_next_mc", pagingBox(100), {Shown}}, *this);
  noteStandsFor(units);
}

}  // namespace solvane

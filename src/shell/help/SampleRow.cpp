/*
 * Builds a passive row of the work list for a help page, filled with fixed sample words that
 * depend on the look asked for.
 */
#include "shell/help/SampleRow.h"

#include "browse/list/WorkUnitMc.h"

namespace solvane::help {
namespace {

constexpr Rect kRow{0, 0, 456, 65};
constexpr double kRowPitch = 73;

}  // namespace

WorkUnitMc& addSampleRow(Clip& room, int line, int page, RowLook look) {
  auto& row = room.add<WorkUnitMc>({"sample_row_mc", kRow.moved(0, line * kRowPitch), {page}});
  row.passive = true;
  row.scaleX = row.scaleY = room.box().w / kRow.w;

  const bool locked = look == RowLook::Locked;
  row.show(locked ? WorkUnitMc::Locked : WorkUnitMc::Open);
  row.workidTxt.setText(locked ? "42" : "18");
  row.titleTxt.setText(locked ? "五手詰の見本" : "三手詰の見本");
  row.authorTxt.setText("Solvane");
  row.lvTxt.setText(locked ? "9" : "3");
  if (look == RowLook::Solved) row.ansflg_mc.show(AnswerFlgMc::Answered);
  if (look == RowLook::Bookmarked) row.delete_flg_mc.display();
  if (look == RowLook::BeingRemoved) row.btn_delete_yes_no_mc.display();
  return row;
}

}  // namespace solvane::help

/*
 * Asks for confirmation, in words that fit the situation, before the board is left through
 * goBackFromBoard.
 */
#include "solving/leave/ConfirmWorkBackMc.h"

#include "art/Panels.h"
#include "events/festival/FestivalDetailMc.h"
#include "shell/Solvane.h"
#include "solving/leave/BackButtons.h"

namespace solvane {
namespace {

const char* question(const Solvane& root) {
  if (!root.festivalPlayFlg) return "この作品を閉じて戻りますか？\r途中までの手順は残りません。";
  if (root.festival_detail_mc.isFinish()) return "完走おめでとうございます。\r大会の画面に戻りますか？";
  return "中断して大会の画面に戻りますか？\r続きから再開できますが、\rその間も時計は進みます。";
}

}  // namespace

ConfirmWorkBackMc::ConfirmWorkBackMc(Seat seat) : ConfirmDialog(seat, {.title = "作品を閉じる"}) {
  add<BtnCloseMc>({"btn_close_mc", art::closeBoxOf(kPanel), {Shown}}, *this);
}

void ConfirmWorkBackMc::display() {
  ConfirmDialog::display();
  // Chosen at each opening, as a festival run may have started or finished since the dialog was
  // built.
  messageTxt.setText(question(root()));
}

void ConfirmWorkBackMc::onYes() {
  // Closes only if the board was really left; a refusal keeps the question up.
  if (goBackFromBoard(root())) unDisplay();
}

}  // namespace solvane

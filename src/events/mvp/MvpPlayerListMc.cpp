/*
 * Fills the month rows and leads from the month list to a month's players or back to the event
 * menu, hiding the list first in both cases.
 */
#include "events/mvp/MvpPlayerListMc.h"

#include "events/menu/EventPageMc.h"
#include "events/mvp/MvpPlayerDetailMc.h"
#include "shell/Solvane.h"

namespace solvane {

void MvpYmUnitMc::tell(const FormVars& record) {
  if (!record.has("ym")) return unDisplay();
  display();
  data = record;
  ymTxt.setText(record.text("ym"));
}

void MvpYmUnitMc::display() {
  displayFlg = true;
  show(Filled);
}

void MvpYmUnitMc::unDisplay() {
  displayFlg = false;
  // Without a "ym" the row's press handler does nothing.
  data = {};
  ymTxt.setText("");
  show(Empty);
}

void MvpPlayerListMc::onUnit(const std::string& label) {
  unDisplay();
  root().mvp_player_detail_mc.displayPlayers(label);
}

void MvpPlayerListMc::onBtnClose() {
  unDisplay();
  root().event_page_mc.display();
}

// Reports whether the row was filled: false for a record without "ym".
bool MvpPlayerListMc::tellRow(int number, const FormVars& row) {
  units[number].tell(row);
  return units[number].displayFlg;
}

}  // namespace solvane

/*
 * Fills the player list of one month and handles the sharing of the user's own place.
 * displayPlayers() sets the month and starts the list, tellRow() passes each record to its row,
 * and the row's tell() decides whether it is empty, another player's or the user's own.
 */
#include "events/mvp/MvpPlayerDetailMc.h"

#include "events/mvp/MvpPlayerListMc.h"
#include "shell/Solvane.h"

namespace solvane {

void MvpPlayerUnitMc::tell(const FormVars& record) {
  if (!record.has("rank")) return unDisplay();
  display();
  // Only the user's own row reacts to a press, so only that one dims while held.
  mineFlg = dimsWhileHeld = record.number("user_id") == root().userId;
  if (mineFlg) show(Mine);
  data = record;
  rankTxt.setText(record.get("rank"));
  nameTxt.setText(record.text("user_name"));
  pointTxt.setText(record.get("point"));
  // Comes last, as draw() reads mineFlg and the rank text set above.
  redraw();
}

void MvpPlayerUnitMc::display() {
  displayFlg = true;
  show(Other);
}

void MvpPlayerUnitMc::unDisplay() {
  displayFlg = mineFlg = false;
  for (TextField* field : {&rankTxt, &nameTxt, &pointTxt}) field->setText("");
  show(Empty);
}

void MvpPlayerUnitMc::share() {
  if (!mineFlg) return;
  const std::string text = data.text("user_name") + "さんが" + root().mvp_player_detail_mc.ym + "でMVPプレイヤー第" +
                           data.get("rank") + "位になりました。 #Solvane ";
  root().openPage(root().settings.shareUrl(text));
}

void MvpPlayerDetailMc::displayPlayers(const std::string& label) {
  // Page and month are set before displayList(), as query() builds the request from both.
  page = 1;
  ym = label;
  ymTxt.setText(label);
  displayList();
}

void MvpPlayerDetailMc::onBtnClose() {
  unDisplay();
  root().mvp_player_list_mc.displayList();
}

bool MvpPlayerDetailMc::tellRow(int number, const FormVars& row) {
  units[number].tell(row);
  return units[number].displayFlg;
}

}  // namespace solvane

/*
 * Draws one month's ranking for one class, from the cache or from a fresh reply. Class and month
 * together make the cache key, and a reply is filed under the fields it was asked with, so a late
 * one lands in its own month and is drawn only if that page is still on show.
 */
#include "events/colosseum/ColosseumRankingMc.h"

#include "events/colosseum/ColosseumDetailMc.h"
#include "shell/Solvane.h"
#include "shell/SolvaneUtil.h"
#include "shell/title/TitleBarMc.h"

namespace solvane {

void ColosseumRankingMc::display(int classCode, const std::string& date) {
  category = std::to_string(classCode);
  battleDate = date;
  showScreen();
  displayPage();
}

void ColosseumRankingMc::onBtnClose() {
  root().title_bar_mc.show(TitleBarMc::Plain);
  root().title_bar_mc.titleTxt.setText(ColosseumDetailMc::kTitle);
  unDisplay();
}

void ColosseumRankingMc::displayPage() {
  if (isCached()) {
    pageFromCache();
    return displayUnit();
  }
  // The rows of the last page stay until those of this one have come.
  getColosseumRanking();
}

void ColosseumRankingMc::displayUnit() {
  EventList::displayUnit();
  btn_next_mc.show(page == maxpage ? art::Button::Disabled : art::Button::Enabled);
  titleTxt.setText(battleDate + "(" + SolvaneUtil::getCategoryNameBycategory(Number(category).intOr(0)) + ")");
}

void ColosseumRankingMc::getColosseumRanking() {
  requestPage(std::bind_front(&ColosseumRankingMc::onCompleteGetColosseumRanking, this));
}

void ColosseumRankingMc::onCompleteGetColosseumRanking(const FormVars& asked, const FormVars& reply) {
  // A reply without a page count is dropped before anything is cleared, so the cache and the rows
  // on screen stay as they were.
  if (!reply.has("maxpage")) return;
  tellGetColosseumRanking(asked, reply);
  if (stillShows(asked)) displayUnit();
}

void ColosseumRankingMc::tellGetColosseumRanking(const FormVars& asked, const FormVars& reply) {
  // With page 1 filed, the arrival of page 2 drops it, so going back to page 1 asks the server
  // again.
  pagesOf(asked).clear();
  tellGetList(asked, reply);
}

void ColosseumRankingMc::onFailure(const FormVars& asked) {
  if (stillShows(asked)) blankRows();
}

EventList::Pages& ColosseumRankingMc::pagesOf(const FormVars& asked) {
  return colosseum_rankings[battleKey(asked.get("category"), asked.get("battle_date"))];
}

bool ColosseumRankingMc::tellRow(int number, const FormVars& row) {
  // Emptied first, or a place without a rank in this reply would keep the name from the page
  // before.
  units[number].unDisplay();
  if (row.has("rank")) units[number].display(row.get("rank"), row.text("name"), row.get("second"));
  return units[number].displayFlg;
}

}  // namespace solvane

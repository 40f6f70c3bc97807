/*
 * Shows a ranking row if the reply gave it a `rank`, and otherwise hides it, which `ListPanel`
 * counts as empty.
 */
#include "browse/ranking/RankingPanel.h"

namespace solvane {

RankingPanel::RankingPanel(Seat seat, std::string heading)
    : PagedPanel(seat, std::move(heading), "このページには、まだ記録がありません") {}

bool RankingPanel::tellRow(int number, const FormVars& row) {
  RankingRow& unit = units_[number];
  row.has("rank") ? unit.display(row.get("rank"), row.text("name"), row.text(valueKey_)) : unit.unDisplay();
  return unit.displayFlg;
}

}  // namespace solvane

#pragma once

#include "browse/panel/PagedPanel.h"
#include "browse/ranking/RankingRows.h"

namespace solvane {

/// A ranking of a work or a festival, eight places a page.
class RankingPanel : public PagedPanel {
 protected:
  RankingPanel(Seat seat, std::string heading);

  template <class Row>
  void addRows() {
    valueKey_ = Row::kValueKey;
    for (Row& row : addUnits<Row>()) units_.append(row);
  }

  virtual void getRankingData() = 0;

 private:
  void fetchPage() final { getRankingData(); }
  bool tellRow(int number, const FormVars& row) final;

  Numbered<RankingRow> units_;
  std::string valueKey_;
};

}  // namespace solvane

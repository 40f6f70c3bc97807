#pragma once

#include "browse/ranking/RankingPanel.h"

// The two rankings of the work in the detail.

namespace solvane {

class WorkRankingPanel : public RankingPanel {
 public:
  int& workId = subjectId_;

  void display(int id);

 protected:
  using RankingPanel::RankingPanel;
};

/// Who solved the work first.
class ClearRankingPageListMc : public WorkRankingPanel {
 public:
  explicit ClearRankingPageListMc(Seat seat);

  Cache& clearranking_page_list_data = cache_;

  void getRankingData() override;
  void onCompleteGetClearrankingData(Asked asked, const FormVars& reply);
  void tellGetClearrankingData(Asked asked, const FormVars& reply) { storePage(asked, reply); }
  void tellClearrankingData();

 private:
  void drawPage() override { tellClearrankingData(); }
};

/// Who solved the work fastest.
class TimeRankingPageListMc : public WorkRankingPanel {
 public:
  explicit TimeRankingPageListMc(Seat seat);

  Cache& timeranking_page_list_data = cache_;

  void getRankingData() override;
  void tellTimeRankingData();

 private:
  void drawPage() override { tellTimeRankingData(); }
};

}  // namespace solvane

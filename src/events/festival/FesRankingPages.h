#pragma once

#include "browse/ranking/RankingPanel.h"

namespace solvane {

class FestivalDetailMc;

/// A ranking that opens over the festival detail.
class FesRankingPage : public RankingPanel {
 public:
  int& festivalId = subjectId_;

  void display(int id);
  void displayPage() override;
  void onBtnClose() override;

 protected:
  FesRankingPage(Seat seat, FestivalDetailMc& detail, std::string heading);

 private:
  FestivalDetailMc& detail_;
};

/// Who finished a festival first.
class FesClearRankingPageMc : public FesRankingPage {
 public:
  FesClearRankingPageMc(Seat seat, FestivalDetailMc& detail);

  Cache& fes_clearranking_page_data = cache_;

  void getRankingData() override;
  void onCompleteGetFesclearrankingData(Asked asked, const FormVars& reply);
  void tellGetClearrankingData(Asked asked, const FormVars& reply) { filePage(asked, reply); }
};

/// Who finished it fastest.
class FesTimeRankingPageMc : public FesRankingPage {
 public:
  FesTimeRankingPageMc(Seat seat, FestivalDetailMc& detail);

  Cache& fes_timeranking_page_data = cache_;

  void getRankingData() override;
  void onCompleteGetFestimerankingData(Asked asked, const FormVars& reply);
  void tellGetTimerankingData(Asked asked, const FormVars& reply) { filePage(asked, reply); }
};

}  // namespace solvane

/*
 * Runs two rankings of one work, which differ in their address, row type and title and share the
 * rest through their base. getRankingData() requests a page, the reply goes to storePage(), and
 * drawIfStillShown() then decides whether to draw it. Drawing comes back through drawPage() to the
 * tell method, which fills the rows and calls for the ad.
 */
#include "browse/ranking/WorkRankings.h"

#include "browse/detail/WorkDetailMc.h"
#include "shell/Solvane.h"

namespace solvane {

using namespace SolvaneConst;

void WorkRankingPanel::display(int id) { open(id, root().workdetail_mc.panelTitle()); }

ClearRankingPageListMc::ClearRankingPageListMc(Seat seat) : WorkRankingPanel(seat, "クリア順位") {
  addRows<ClearrankPageUnitMc>();
}

void ClearRankingPageListMc::getRankingData() {
  const auto onReply = [this](Asked asked, const FormVars& reply) { onCompleteGetClearrankingData(asked, reply); };
  requestPage(URL_GET_CLEARRANK_PAGE, "work_id", onReply, kKeepRoute);
}

void ClearRankingPageListMc::onCompleteGetClearrankingData(Asked asked, const FormVars& reply) {
  // Stored before the check, so a reply that comes too late to be drawn is still handed to
  // storePage().
  tellGetClearrankingData(asked, reply);
  drawIfStillShown(asked);
}

void ClearRankingPageListMc::tellClearrankingData() {
  displayUnit();
  root().displayAd();
}

TimeRankingPageListMc::TimeRankingPageListMc(Seat seat) : WorkRankingPanel(seat, "タイム順位") {
  addRows<TimerankPageUnitMc>();
}

void TimeRankingPageListMc::getRankingData() {
  requestPage(URL_GET_TIMERANK_PAGE, "work_id", [this](Asked asked, const FormVars& reply) {
    storePage(asked, reply);
    drawIfStillShown(asked);
  });
}

void TimeRankingPageListMc::tellTimeRankingData() {
  displayUnit();
  root().displayAd();
}

}  // namespace solvane

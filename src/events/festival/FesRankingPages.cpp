#include "events/festival/FesRankingPages.h"

#include "events/festival/FestivalDetailMc.h"
#include "shell/Solvane.h"

namespace solvane {

using namespace SolvaneConst;

FesRankingPage::FesRankingPage(Seat seat, FestivalDetailMc& detail, std::string heading)
    : RankingPanel(seat, std::move(heading)), detail_(detail) {}

void FesRankingPage::display(int id) {
  showScreen();
  festivalId = id;
  displayPage();
}

void FesRankingPage::displayPage() {
  RankingPanel::displayPage();
  titleTxt.setText(detail_.titleOf(festivalId));
  root().displayAd2();
}

void FesRankingPage::onBtnClose() {
  unDisplay();
  detail_.onViewClosed();
}

FesClearRankingPageMc::FesClearRankingPageMc(Seat seat, FestivalDetailMc& detail)
    : FesRankingPage(seat, detail, "クリア順位") {
  addRows<ClearrankPageUnitMc>();
}

void FesClearRankingPageMc::getRankingData() {
  requestPage(URL_GET_FESCLEARRANK_PAGE, "festival_id",
              [this](Asked asked, const FormVars& reply) { onCompleteGetFesclearrankingData(asked, reply); });
}

void FesClearRankingPageMc::onCompleteGetFesclearrankingData(Asked asked, const FormVars& reply) {
  tellGetClearrankingData(asked, reply);
  drawIfStillShown(asked);
}

FesTimeRankingPageMc::FesTimeRankingPageMc(Seat seat, FestivalDetailMc& detail)
    : FesRankingPage(seat, detail, "タイム順位") {
  addRows<TimerankPageUnitMc>();
}

void FesTimeRankingPageMc::getRankingData() {
  requestPage(URL_GET_FESTIMERANK_PAGE, "festival_id",
              [this](Asked asked, const FormVars& reply) { onCompleteGetFestimerankingData(asked, reply); });
}

void FesTimeRankingPageMc::onCompleteGetFestimerankingData(Asked asked, const FormVars& reply) {
  tellGetTimerankingData(asked, reply);
  drawIfStillShown(asked);
}

}  // namespace solvane

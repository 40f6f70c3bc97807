/*
 * Follows a player through the event pages with `server` making the players and moving the clock,
 * so no answer is written by hand here. What one part of a journey leaves behind is looked for in
 * a later part: the standings of the month before, or the number of a work that was solved.
 */
#include <gmock/gmock.h>

#include "harness/JourneyTest.h"
#include "harness/Solving.h"
#include "util/Text.h"

namespace solvane {
namespace {

class StandingsJourney : public JourneyTest {
 protected:
  StandingsJourney() : JourneyTest(server::TestServer::kStarterWorks) {
    settings.postIntentUrl = "https://post.test/intent";
  }
};

TEST_F(StandingsJourney, APlayerFindsTheirMonthsInTheColosseumAndAmongTheMvpPlayers) {
  const server::Player player = server.registered("歩&香", "secret", 5);
  // The player joins before the clock moves and the rival solves after it, so they stand in
  // different months: April for the player, May for the rival.
  server.advanceClock(30 * server::kDay);
  const server::Player rival = server.registered("好敵手");
  for (const int workId : {1, 2, 3}) rival.solve(workId, 8);

  startAs(player);
  press("top_menu_3");
  press("BtnColosseumMc");
  press("BtnColosseumEasyMc");
  EXPECT_EQ(text("colosseum_detail_mc.titleTxt"), "Easy [2026年05月]");
  EXPECT_EQ(text("secondNameTxt"), "好敵手");
  EXPECT_EQ(text("mineRankTxt"), "-");
  // One month back, the player's own rank goes from none to 1, while the total still names the
  // rival.
  press("colosseum_detail_mc.btn_normal_back_mc");
  EXPECT_EQ(text("mineRankTxt"), "1");
  EXPECT_EQ(text("totalNameTxt"), "好敵手");
  shot("journey-colosseum");
  press("BtnMonthlyRankingMc");
  EXPECT_EQ(text("colosseum_ranking_mc.unit1.nameTxt"), "歩&香");
  press("colosseum_ranking_mc.BtnCloseMc");
  press("colosseum_detail_mc.BtnCloseMc");
  press("colosseum_page_mc.BtnCloseMc");

  press("BtnEventMvpplayerMc");
  press("mvp_player_list_mc.unit2");
  press("mvp_player_detail_mc.unit1");
  // The name's ampersand has to be encoded, or it would end its field in the URL. The month has no
  // leading zero here, unlike the colosseum's title.
  EXPECT_THAT(browser.opened,
              testing::ElementsAre(testing::HasSubstr(percentEncode("歩&香さんが2026年4月でMVPプレイヤー第1位"))));
}

TEST_F(StandingsJourney, AWorkOfAThemeIsSolvedAndThenFoundAmongThePrizes) {
  startAs(server.guest(4));
  const auto openSecondPage = [this](const char* button) {
    press("top_menu_3");
    press("event_page_mc.BtnNormalNextMc");
    press(button);
  };

  openSecondPage("BtnDesignateMc");
  shot("journey-themes");
  press("designate_list_mc.unit3");
  shot("journey-theme");
  press("designate_list_mc.BtnDesignateWorksMc");
  EXPECT_EQ(text("title_bar_mc.titleTxt"), "指定創作：三手の読み");
  shot("journey-theme-works");
  // Read before solving, because this list is then left and the prize must turn out to be the same
  // work.
  const std::string workId = text("worklist_mc.unit1.workidTxt");
  press("worklist_mc.unit1");
  solveByTaps(*this);
  frames(60);

  press("logo_mc");
  openSecondPage("BtnPrizeMc");
  shot("journey-prizes");
  press("prize_list_mc.unit3");
  shot("journey-prize");
  press("prize_list_mc.BtnDesignateWorksMc");
  EXPECT_EQ(text("title_bar_mc.titleTxt"), "三手の読み　入賞作");
  EXPECT_EQ(text("worklist_mc.unit1.workidTxt"), workId);
}

}  // namespace
}  // namespace solvane

/*
 * Asks a test server for its themes, its prizes and the works under each, and checks who may see
 * them and how ratings change the winners. A test first reads ids from a list request, then passes
 * them to worksOf(). Ratings stay on the server between steps, so the order of the calls in the
 * prize test decides its averages.
 */
#include "server/Expect.h"

namespace solvane::server {
namespace {

using testing::ElementsAre;

FormVars worksOf(const Player& player, const std::string& id, int page = 1) {
  return player.post("designates/getDesignateWorkList/" + std::to_string(page), {{"designate_id", id}});
}

// A failed ASSERT leaves only this helper, so the calling test still runs on to its next line.
void rate(const Player& player, int workId, int stars) {
  ASSERT_THAT(player.post("answerMgrs/sendEstimateInfo/",
                          {{"work_id", workId}, {"estimate", stars}, {"book", 0}, {"comment", ""}}),
              Holds({{"res", 1}}));
}

TEST(Themes, EveryThemeHasStarterWorks) {
  TestServer server(TestServer::kStarterWorks);
  const Player player = server.guest(4);
  for (const int page : {1, 2}) {
    const std::vector<std::string> ids = column(player.post("designates/getList/", {{"page", page}}), "id");
    EXPECT_FALSE(ids.empty());
    for (const std::string& id : ids) EXPECT_TRUE(worksOf(player, id).has("id1")) << id;
  }
}

TEST(Themes, AThemeTakesThePublishedWorksWithItsTag) {
  TestServer server;
  const Player player = server.guest(4);
  const FormVars themes = player.post("designates/getList/", {{"page", 1}});
  ASSERT_EQ(themes.text("title2"), "基本の頭金");
  EXPECT_THAT(themes, Holds({{"maxpage", 2}, {"date2", "2026/04/15"}, {"code2", 1}}));

  const int published = server.publish(player, sampleWork(9));
  // The new work's id is also expected as the count of works, so this holds only while the two
  // numbers agree.
  EXPECT_THAT(worksOf(player, themes.get("id2")), Holds({{"workcnt", published}, {"id1", published}, {"id2", 1}}));
  // The whole reply is compared: a theme without works sends the count and no id fields.
  EXPECT_EQ(worksOf(player, themes.get("id1")), (FormVars{{"workcnt", 0}}));

  EXPECT_THAT(worksOf(player, "999"), IsError(2));
  const Player beginner = server.guest(3);
  EXPECT_THAT(worksOf(beginner, themes.get("id2")), IsError(9));
  EXPECT_THAT(beginner.post("designates/getPrizeList/", {{"page", 1}}), IsError(9));
}

TEST(Themes, PrizesGoToTheBestRatedOfTheSolvedWorks) {
  TestServer server;
  const Player player = server.guest(4);
  const FormVars prizes = player.post("designates/getPrizeList/", {{"page", 1}});
  ASSERT_EQ(column(prizes, "id").size(), 1u);
  const auto winners = [&] { return column(worksOf(player, prizes.get("id1")), "id"); };

  server.guest().solve(2);
  rate(player, 5, 4);
  EXPECT_THAT(winners(), ElementsAre("5", "2", "1"));
  // A page past the last winner still gives the full count, but no rows.
  EXPECT_EQ(worksOf(player, prizes.get("id1"), 2), (FormVars{{"workcnt", 3}}));

  const Player critic = server.guest(4);
  rate(critic, 5, 1);
  EXPECT_THAT(winners(), ElementsAre("2", "1", "3")) << "an average of 2.5 wins nothing";
  // Work 5 now averages (4 + 3) / 2 = 3.5. Had the 1 been kept, it would be 8 / 3, about 2.7.
  rate(critic, 5, 3);
  EXPECT_THAT(winners(), ElementsAre("5", "2", "1")) << "a second rating replaces the first";

  // The player's 4 for work 5 becomes a 2, so with the critic's 3 it averages 2.5 and loses again.
  for (int workId = 1; workId <= 6; ++workId) rate(player, workId, 2);
  EXPECT_THAT(winners(), ElementsAre());
  // A prize that nobody wins drops out of the list, which leaves the page count alone.
  EXPECT_EQ(player.post("designates/getPrizeList/", {{"page", 1}}), (FormVars{{"maxpage", 1}}));
}

}  // namespace
}  // namespace solvane::server

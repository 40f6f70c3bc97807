/*
 * Builds small histories of solves on a test server whose clock can be moved, then checks the
 * monthly battle and MVP lists that the server derives from them. The order of steps decides the
 * result: the month of a solve is the one that the clock shows at that moment, so a player has to
 * solve before or after advanceClock as the case needs. The helpers month, ranking and mvpPlayers
 * each send one request and hand back its fields, which are compared whole where the absence of a
 * field matters.
 */
#include "server/Expect.h"

namespace solvane::server {
namespace {

using testing::ElementsAre;

constexpr int kEasy = 1;
constexpr int kNormal = 2;
constexpr Time kMonth = 30 * kDay;

// An empty date asks for the month that the clock shows, so the battleDate in the reply tells
// which month the server took.
FormVars month(const Player& player, const std::string& date = "", int category = kEasy) {
  return player.post("battles/getPageInfo/", {{"category", category}, {"battle_date", date}});
}

FormVars ranking(const Player& player, const std::string& date = "", int page = 1) {
  return player.post("battles/getRanking/", {{"category", kEasy}, {"battle_date", date}, {"page", page}});
}

// The label is the text that ymList gives, such as "2026年5月", not the digits that the battle pages
// take.
FormVars mvpPlayers(const Player& player, const std::string& label, int page = 1) {
  return player.post("mvpUsers/playerList/", {{"ym", label}, {"page", page}});
}

/// Solves the works from `first` on, one for each time.
void solveIn(const Player& player, int first, std::initializer_list<int> times) {
  for (const int seconds : times) player.solve(first++, seconds);
}

TEST(Colosseum, RanksTheAverageOfAMonthsFirstSolves) {
  TestServer server;
  const Player viewer = server.registered("見物", "secret", 5);
  const Player fast = server.registered("速&早");
  solveIn(fast, 1, {10, 11, 11});
  fast.solve(1, 1);
  solveIn(server.registered("同着"), 1, {11, 11, 11});
  solveIn(server.registered("二問だけ"), 1, {1, 1});

  // A solve with a light has no time.
  viewer.post("abilities/exeLight/");
  viewer.solve(11, 1);

  const FormVars april = month(viewer);
  // The fast player's (10 + 11 + 11) / 3 is 10.67, which counts as 11 and so ties with 33 / 3.
  // Both hold rank 1 and the viewer comes third. The later solve of work 1 in one second changes
  // nothing, and two solves are too few to be ranked.
  EXPECT_THAT(april, Holds({{"battleDate", "202604"},
                            {"monthlyWinnerSecond", 11},
                            {"mineSecond", 30},
                            {"mineRank", 3},
                            {"challengeCode", 3}}));
  EXPECT_EQ(april.text("monthlyWinnerName"), "速&早");
  EXPECT_THAT(column(ranking(viewer), "rank"), ElementsAre("1", "1", "3"));
  EXPECT_EQ(ranking(viewer, "202604").text("name2"), "同着");
  EXPECT_EQ(ranking(viewer, "", 2), (FormVars{{"maxpage", 1}}));
}

TEST(Colosseum, MonthsLeadToThoseWithResultsAndToTheCurrentOne) {
  TestServer server;
  const Player viewer = server.registered("見物", "secret", 5);
  // The server starts in April 2026, so 60 days lead to June and 30 more to July. May stays
  // without results, which is why June leads back to April.
  server.advanceClock(2 * kMonth);
  solveIn(server.registered("六月"), 1, {50, 50, 50});
  server.advanceClock(kMonth);

  const FormVars june = month(viewer, "202606");
  EXPECT_THAT(june, Holds({{"backBattleDate", "202604"},
                           {"nextBattleDate", "202607"},
                           {"monthlyWinnerSecond", 50},
                           {"totalWinnerSecond", 30},
                           {"challengeCode", 4}}));
  EXPECT_FALSE(june.has("mineRank"));
  EXPECT_FALSE(month(viewer, "202604").has("backBattleDate"));

  // Compared whole, because a current month without results must have no next month and no monthly
  // winner.
  FormVars july{
      {"battleDate", "202607"}, {"backBattleDate", "202606"}, {"totalWinnerSecond", 30}, {"challengeCode", 1}};
  july.setText("totalWinnerName", "見物");
  EXPECT_EQ(month(viewer), july);
}

TEST(Colosseum, AClassHasItsGateAndItsOwnWorks) {
  TestServer server(sampleWorks(12));
  const Player player = server.guest(11);
  EXPECT_THAT(month(player, "", kNormal), IsError(9));
  player.reachLevel(12);
  EXPECT_EQ(month(player, "", kNormal), (FormVars{{"battleDate", "202604"}, {"challengeCode", 1}}));
  player.reachLevel(13);
  EXPECT_THAT(month(player, "", kNormal), Holds({{"mineRank", 1}}));

  EXPECT_THAT(month(player, "", 5), IsError(2));
  for (const char* date : {"202613", "2026", "四月"}) EXPECT_THAT(ranking(player, date), IsError(2)) << date;
}

TEST(MvpPlayers, PointsAreTheExperienceOfThatMonthsFirstSolves) {
  TestServer server;
  const Player veteran = server.registered("古参", "secret", 4);
  server.advanceClock(kMonth);
  veteran.solve(1);
  veteran.solve(7);
  for (int i = 0; i < 10; ++i) server.guest().solve(1);

  const FormVars months = veteran.post("mvpUsers/ymList/", {{"page", 1}});
  EXPECT_EQ(column(months, "ym").size(), 2u);
  EXPECT_EQ(months.text("ym1"), "2026年5月");
  EXPECT_THAT(column(mvpPlayers(veteran, months.text("ym2")), "point"), ElementsAre("132"));

  const FormVars may = mvpPlayers(veteran, "2026年5月");
  // Work 7 gives the veteran 26, as the second solve of work 1 adds nothing. The ten guests tie at
  // 20 points, so row 10 still has rank 2 and the eleventh player falls on page 2.
  EXPECT_THAT(may, Holds({{"maxpage", 2}, {"user_id1", veteran.id}, {"point1", 26}, {"point2", 20}, {"rank10", 2}}));
  EXPECT_EQ(may.text("user_name1"), "古参");
  EXPECT_THAT(column(mvpPlayers(veteran, "2026年5月", 2), "rank"), ElementsAre("2"));

  EXPECT_THAT(mvpPlayers(veteran, "2026年3月"), IsError(2));
  EXPECT_THAT(mvpPlayers(server.guest(3), "2026年5月"), IsError(9));
}

}  // namespace
}  // namespace solvane::server

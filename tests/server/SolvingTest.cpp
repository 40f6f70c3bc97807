/*
 * Plays works as guests and checks what a reported solution, a light or a rating changes, and what
 * is refused. Each test starts a server of its own, so the ids of works and players begin anew,
 * and effects are read back through other requests, such as the record, the home information or a
 * work's detail. Numbers in the expectations follow from the order of the calls before them, so a
 * call added in between can shift ranks, coins and levels.
 */
#include <thread>

#include "core/Rules.h"
#include "server/Expect.h"
#include "util/Text.h"

namespace solvane::server {
namespace {

// Sends a single report and returns the reply as it is. The tests use it for wrong lines, repeated
// reports and works that the player may not open.
FormVars report(const Player& player, int workId, std::string_view move, int seconds = 30) {
  return player.post("answerMgrs/sendAnswerInfo/0.8127",
                     {{"work_id", workId}, {"ans_hand", move}, {"second", seconds}});
}

TEST(Solving, WorkInfoCarriesAllThatTheBoardNeeds) {
  Work work = sampleWork(1, "一間竜 & 100%");
  // Two ways to solve: one of three moves and one of a single move. In `answercsv` the moves are
  // joined by "_" and the two lines by "@".
  work.variations = {{"05520", "51410", "52420"}, {"53521"}};
  work.wrongLines = {{{"05420"}, "51610@0", "6一へ逃げられます。"}};
  TestServer server({{work}});
  const Player player = server.guest();

  EXPECT_THAT(player.post("works/getWorkInfo/1"), Holds({{"workid", 1},
                                                         {"title", percentEncode(work.title)},
                                                         {"authorname", "Solvane"},
                                                         {"level", 1},
                                                         {"csv", work.csv},
                                                         {"answercsv", "05520_51410_52420@53521"},
                                                         {"progresscnt", 3},
                                                         {"arrayflg", 1},
                                                         {"manscsv1", "05420"},
                                                         {"marrcsv1", "51610@0"},
                                                         {"mdescsv1", percentEncode("6一へ逃げられます。")},
                                                         {"ab1", 0},
                                                         {"key", player.key}}));
  // `playcsv` holds the first line alone, with "_" after the last move too, and `progress` is its
  // length, 3.
  EXPECT_THAT(player.post("works/getWorkDetail//1"), Holds({{"playcsv", "05520_51410_52420_"}, {"progress", 3}}));

  // Refused in turn: no move, a move cut short, the reply without the move before it, the wrong
  // line, and the first two moves of the three.
  for (const char* move : {"", "0552", "51410", "05420", "05520_51410"}) {
    EXPECT_THAT(report(player, 1, move), IsError(2)) << move;
  }
  // "53521" is a full solution, so the time alone is the reason for the refusal.
  EXPECT_THAT(report(player, 1, "53521", rules::kMaxSolveSeconds + 1), IsError(2));
  // A time of zero is accepted and counted as one second.
  EXPECT_THAT(report(player, 1, "53521", 0), Holds({{"ex", 20}, {"second", 1}}));
}

TEST(Solving, AResendGetsTheLostReplyAndASecondSolveEarnsNothing) {
  TestServer server;
  const Player player = server.guest();
  // Earns the first 20 points, so that the solve of work 2 reaches 40 and brings the new level.
  player.solve(1);

  const FormVars first = player.solve(2, 12);
  EXPECT_THAT(first, Holds({{"second", 12}, {"ex", 20}, {"totalex", 20}, {"lv", 2}, {"lvup", 1}, {"clearrank", 1}}));
  EXPECT_EQ(first.text("last"), "ゲスト1さんが作品No.2を解きました");
  server.restart();
  // The same report after a restart gets an equal reply, so what the reply is made of must outlast
  // the server that first gave it.
  EXPECT_EQ(report(player, 2, kSampleMove, 12), first);

  EXPECT_THAT(player.solve(2, 3), Holds({{"second", 0}, {"lvup", 0}, {"lv", 2}}));
  EXPECT_THAT(player.record(), Holds({{"ac", 2}, {"ex", 40}}));
  // Three solves and a resend, but coins for two: the second solve of work 2 pays nothing.
  EXPECT_EQ(player.coins(), rules::kStartingCoins + 2 * rules::kFirstSolveCoins);
  // The time of the first solve stays, 12 and not 3, and the player counts once among the answers.
  EXPECT_THAT(player.post("works/getWorkDetail//2"), Holds({{"mesecond", 12}, {"answercnt", 1}}));
}

TEST(Solving, ReportsThatArriveTogetherCountOnce) {
  TestServer server;
  const Player player = server.guest();
  {
    // The threads are joined at the end of the block, so all six reports have been answered before
    // the record is read.
    std::vector<std::jthread> senders;
    for (int i = 0; i < 6; ++i) senders.emplace_back([&] { report(player, 1, kSampleMove); });
  }
  EXPECT_THAT(player.record(), Holds({{"ac", 1}, {"ex", 20}}));
}

TEST(Solving, AWorkAboveThePlayersLevelIsLockedToAllButItsAuthorWhoEarnsNothing) {
  TestServer server;
  const Player author = server.guest();
  const Player other = server.guest();
  const int id = server.publish(author, sampleWork(2));

  EXPECT_THAT(other.post("works/getWorkInfo/" + std::to_string(id)), IsError(9));
  EXPECT_THAT(other.post("works/getWorkDetail//" + std::to_string(id)), IsError(9));
  EXPECT_THAT(report(other, id, kSampleMove), IsError(9));
  // A work that does not exist gives error 2, apart from the 9 for one that is locked.
  EXPECT_THAT(other.post("works/getWorkInfo/999"), IsError(2));

  // The author is a new guest as well, below the work's level, and is let in all the same.
  EXPECT_THAT(author.solve(id), Holds({{"second", 0}}));
  EXPECT_THAT(author.record(), Holds({{"ac", 0}, {"mc", 1}, {"atc", author.id}}));
}

TEST(Solving, RanksFollowOrderAndTimeAndFillTheRecord) {
  TestServer server;
  std::vector<Player> players;
  // The time rank is one more than the number of faster times so far: the second 20 has only the
  // 10 before it and gets 2, while 30 has three before it and gets 4.
  for (const auto& [seconds, timeRank] : {std::pair{20, 1}, {10, 1}, {20, 2}, {30, 4}}) {
    players.push_back(server.guest());
    EXPECT_THAT(players.back().solve(1, seconds), Holds({{"clearrank", players.size()}, {"timerank", timeRank}}));
  }
  // Records follow later solves: the first player led on time until the 10 came in, and now has a
  // second place there, while the first place by order stays.
  EXPECT_THAT(players[0].record(), Holds({{"crv", 1}, {"crp", 0}, {"trv", 0}, {"trp", 1}}));
  EXPECT_THAT(players[1].record(), Holds({{"crv", 0}, {"crp", 1}, {"trv", 1}, {"trp", 0}}));
  EXPECT_THAT(players[3].record(), Holds({{"crv", 0}, {"crp", 0}, {"trv", 0}, {"trp", 0}}));
}

TEST(Solving, LightsNeedTheLevelAndTheCoinsAndCostTheTimeRank) {
  TestServer server;
  const Player player = server.guest(3);
  EXPECT_EQ(player.post("abilities/exeLight/"), (FormVars{{"res", 0}}));
  player.reachLevel(4);
  EXPECT_THAT(player.post("abilities/exeLight/"), Holds({{"res", 1}, {"ab1", 5}, {"tc", 52}}));

  EXPECT_THAT(player.solve(7), Holds({{"second", 99999}, {"ex", 26}, {"clearrank", 1}, {"ab1", 4}}));
  // A repeated report does not use up another light: `ab1` stays at 4.
  EXPECT_THAT(report(player, 7, kSampleMove), Holds({{"second", 99999}, {"ab1", 4}}));
  EXPECT_FALSE(player.post("ranks/getTimerankPage/", {{"work_id", 7}, {"page", 1}}).has("rank1"));
  // Seven first places by order but six by time, as the solve with a light has no place among the
  // times.
  EXPECT_THAT(player.record(), Holds({{"crv", 7}, {"trv", 6}}));

  // Each purchase gives five lights, so 4 + 5 * 5 = 29. The 4 coins left do not pay for a sixth.
  for (int purchase = 0; purchase < 5; ++purchase) player.post("abilities/exeLight/");
  EXPECT_EQ(player.post("abilities/exeLight/"), (FormVars{{"res", 0}}));
  EXPECT_THAT(player.firstInfo(), Holds({{"tc", 4}, {"ab1", 29}}));
}

TEST(Solving, ARatingNeedsAnAnswerAndIsSavedWholeAndOnce) {
  TestServer server;
  const Player first = server.guest();
  const Player second = server.guest();
  const auto rate = [](const Player& player, int stars, int book, const std::string& comment) {
    return player.post("answerMgrs/sendEstimateInfo/",
                       {{"work_id", 1}, {"estimate", stars}, {"book", book}, {"comment", percentEncode(comment)}});
  };
  EXPECT_THAT(rate(first, 5, 0, ""), IsError(9));
  first.solve(1, 10);
  second.solve(1, 14);

  // The stars and the bookmark are valid here, but the comment that is one character too long
  // keeps them from being saved too.
  EXPECT_THAT(rate(first, 5, 1, std::string(rules::kMaxCommentLength + 1, 'a')), IsError(2));
  EXPECT_THAT(first.post("works/getWorkDetail//1"), Holds({{"estimate", "-"}, {"bookmark", 0}}));

  rate(first, 5, 1, "好作");
  rate(first, 5, 1, "好作");
  // Zero stars, no bookmark and a blank comment leave what was saved: the average is (5 + 2) / 2 =
  // 3.5 and the bookmark stays.
  rate(first, 0, 0, " ");
  rate(second, 2, 0, "");
  EXPECT_THAT(first.post("works/getWorkDetail//1"),
              Holds({{"estimate", "3.5"}, {"bookmark", 1}, {"dbwk", 1}, {"avgsecond", 12}, {"mesecond", 10}}));
  // The repeated, blank and empty comments add no entries.
  EXPECT_THAT(column(first.post("comments/getCommentPage/", {{"work_id", 1}, {"page", 1}}), "comment"),
              testing::ElementsAre(percentEncode("好作")));
}

TEST(Solving, HomeOffersOnlyUnsolvedWorksOfOthersWithinReach) {
  // The works get the ids 1 to 5 in this order. The last one stays out of the player's reach
  // throughout.
  TestServer server({{sampleWork(1), sampleWork(1), sampleWork(1), sampleWork(2), sampleWork(9)}});
  const Player player = server.guest();
  EXPECT_THAT(player.firstInfo(), Holds({{"rc", 1}, {"nw", 3}, {"cnt", 3}, {"wc", 5}}));

  player.reachLevel(2);
  // The clock moves before the next works are published, so of the works within reach only work 6
  // still counts as new in `cnt`.
  server.advanceClock(rules::kNewWorkAge);
  server.publish(server.guest(), sampleWork(1));
  server.publish(player, sampleWork(2));
  EXPECT_THAT(player.firstInfo(), Holds({{"rc", 4}, {"nw", 6}, {"cnt", 1}, {"wc", 7}, {"mc", 1}}));

  // Of works 1 to 7 this leaves only 5, which is above the player's level, and 7, which is the
  // player's own. Neither is offered.
  for (const int id : {3, 4, 6}) player.solve(id);
  EXPECT_THAT(player.firstInfo(), Holds({{"rc", 0}, {"nw", 0}, {"cnt", 0}}));
}

}  // namespace
}  // namespace solvane::server

/*
 * Plays festivals, timed runs through a fixed series of works, against a test server whose clock
 * the tests move by hand. A run is started, its works are reported in order, and the last report
 * fixes the time, the experience and perhaps a flag. The first run is free; later ones are paid
 * retries that can improve the best time. Since rankings and flags depend on who finished when,
 * the order of the runs in each test is part of its data.
 */
#include <set>

#include "core/Rules.h"
#include "server/Expect.h"
#include "support/FestivalPlay.h"
#include "util/Text.h"

namespace solvane::server {
namespace {

using testing::ElementsAre;

// The festival with five works, where the other starters have ten.
constexpr int kShort = 4;
constexpr RunKind kRetry = RunKind::Retry;

FormVars detail(const Player& player, int festivalId) {
  return player.post("festivals/getDetail/" + std::to_string(festivalId));
}

FormVars lookAt(const Player& player, const std::string& list, int festivalId, int page = 1) {
  return player.post("festivals/" + list + "/", {{"festival_id", festivalId}, {"page", page}});
}

/// Reports every work of the short festival's run under way, and returns the last reply.
FormVars finishShortRun(const Player& player) {
  // Needs a run already started. It moves no clock, so the time is whatever passed since the
  // start.
  FormVars reply;
  for (int number = 1; number <= 5; ++number) reply = reportFestivalWork(player, kShort, number);
  return reply;
}

TEST(Festivals, EachStarterFestivalHasItsNumberOfDifferentWorks) {
  TestServer server;
  const Player player = server.guest(4);
  const FormVars list = player.post("festivals/getByPage/1");
  // Rows of this list count from 0, unlike the others, so festival 4 is found under the suffix 3.
  ASSERT_THAT(list, Holds({{"count", 5}, {"maxpage", 1}, {"id0", 1}, {"title0", "若葉まつり"}, {"clearcode0", 0}}));
  EXPECT_THAT(player.post("festivals/getByPage/2"), Holds({{"count", 0}, {"maxpage", 1}}));

  for (int id = 1; id <= 5; ++id) {
    const std::size_t works = id == kShort ? 5 : 10;
    const FormVars start = startFestival(player, id);
    const std::vector<std::string> titles = column(start, "title");
    EXPECT_EQ(titles.size(), works);
    // The set drops equal titles, so a work that appeared twice would make it smaller.
    EXPECT_EQ(std::set(titles.begin(), titles.end()).size(), works);
    EXPECT_THAT(start.row(2), Holds({{"answer_csv", kSampleMove}, {"ans_prs", 1}, {"ans_cnt", 1}, {"array_flg", 1}}));
    // The count equals the number of works although they share an author, so the list has a row
    // for each work.
    EXPECT_THAT(lookAt(player, "getFesAuthorList", id),
                Holds({{"authorCount", works}, {"number5", 5}, {"name5", "Solvane"}}));
  }
}

TEST(Festivals, OpenOnlyFromLevelFourAndOnlyIfTheyExist) {
  TestServer server;
  const Player novice = server.guest(3);
  // Error 9 stands for a level too low, error 2 for a festival that does not exist.
  EXPECT_THAT(novice.post("festivals/getByPage/1"), IsError(9));
  EXPECT_THAT(startFestival(novice, 1), IsError(9));
  EXPECT_THAT(lookAt(novice, "getFlgUsers", 1), IsError(9));

  const Player player = server.guest(4);
  EXPECT_THAT(detail(player, 99), IsError(2));
  EXPECT_THAT(startFestival(player, 99), IsError(2));
}

TEST(Festivals, ARunMovesOnlyInOrderAndOnceForEachWork) {
  TestServer server;
  const Player player = server.guest(4);
  EXPECT_THAT(reportFestivalWork(player, kShort, 1), IsError(2)) << "not started";
  EXPECT_THAT(startFestival(player, kShort, kRetry), IsError(2)) << "nothing to retry";

  startFestival(player, kShort);
  // A repeat of the last reported work is accepted without moving the run, as a client needs when
  // a reply got lost.
  for (const int number : {1, 1, 2, 2, 2}) EXPECT_FALSE(reportFestivalWork(player, kShort, number).has("error"));
  // Work 3 is next: 1 lies too far back to be a repeat, and 4 and 5 would skip it.
  for (const int number : {0, 1, 4, 5}) EXPECT_THAT(reportFestivalWork(player, kShort, number), IsError(2)) << number;
  // The right number with another answer, or reported for the other kind of run, is refused too,
  // and progress stays at 3.
  EXPECT_THAT(reportFestivalWork(player, kShort, 3, RunKind::First, "05420"), IsError(2));
  EXPECT_THAT(reportFestivalWork(player, kShort, 3, kRetry), IsError(2));
  EXPECT_THAT(detail(player, kShort), Holds({{"progress", 3}, {"timerank", "-"}, {"cleartime", 0}}));
}

TEST(Festivals, TheClockRunsFromTheFirstStartAndAResentFinishEarnsNothingMore) {
  TestServer server;
  const Player player = server.guest(4);
  const int experience = player.record().number("ex").intOr(0);
  startFestival(player, kShort);
  server.advanceClock(40);
  server.restart();
  // Starting again resumes the open run and keeps its first start, even across the restart: 40 + 2
  // = 42 seconds.
  startFestival(player, kShort);
  server.advanceClock(2);
  for (int number = 1; number < 5; ++number) reportFestivalWork(player, kShort, number);

  const FormVars finish = reportFestivalWork(player, kShort, 5);
  // `progress` is the next work to report, so 6 means that all five are done.
  EXPECT_THAT(finish, Holds({{"second", 42},
                             {"getflg", 1},
                             {"progress", 6},
                             {"cleardate", percentEncode("2026/04/15")},
                             {"remindflg", rules::kFestivalFlags - 1},
                             {"totalex", experience + 5 * rules::kFestivalExperiencePerWork}}));
  server.advanceClock(30);
  // The resent report comes 30 seconds later but must give the same reply, with 42 seconds and no
  // added experience.
  EXPECT_EQ(reportFestivalWork(player, kShort, 5), finish);
  EXPECT_THAT(reportFestivalWork(player, kShort, 6), IsError(2));
  EXPECT_THAT(startFestival(player, kShort), IsError(2)) << "no free second run";
}

TEST(Festivals, TheWallClockSetBackOrForwardDuringARunLeavesItsTime) {
  TestServer server;
  constexpr Time kHour = 60 * 60;
  // Ten minutes back and three hours forward. Only the 1 + 2 seconds around the step may count.
  for (const Time step : {-kHour / 6, 3 * kHour}) {
    const Player player = server.guest(4);
    startFestival(player, kShort);
    server.advanceClock(1);
    server.stepWallClock(step);
    server.advanceClock(2);
    EXPECT_THAT(finishShortRun(player), Holds({{"second", 3}, {"cleartime", 3}, {"getflg", 1}})) << step;
  }
}

TEST(Festivals, ARunWhoseTimeComesOutBelowZeroAcrossARestartHasNoTimeNorFlagNorTimeRank) {
  TestServer server;
  const Player timed = server.guest(4), player = server.guest(4);
  runFestival(timed, kShort, 50);
  startFestival(player, kShort);
  server.advanceClock(30);
  // Without the restart the step would not matter, as the test above shows. Across it the time
  // comes from the wall clock: 30 - 60 = -30 seconds.
  server.restart();
  server.stepWallClock(-60);

  const FormVars finish = finishShortRun(player);
  EXPECT_FALSE(finish.has("second"));
  // The finish still counts among the clears, but not among the times. The one missing flag is the
  // other player's.
  EXPECT_THAT(finish, Holds({{"getflg", 0},
                             {"progress", 6},
                             {"cleartime", "-"},
                             {"best", "-"},
                             {"timerank", "?"},
                             {"clearrank", 2},
                             {"clearcnt", 2},
                             {"timecnt", 1},
                             {"remindflg", rules::kFestivalFlags - 1}}));
  // `clearcode` is 0 for not finished, 1 for finished and 2 for finished with a flag.
  EXPECT_THAT(player.post("festivals/getByPage/1"), Holds({{"clearcode3", 1}, {"clearsec3", "-"}}));
  const FormVars times = lookAt(player, "getFestimerankPage", kShort);
  EXPECT_THAT(column(times, "name"), ElementsAre(timed.record().get("name")));

  // The paid retry is offered, and a run timed in full takes its place.
  EXPECT_THAT(runFestival(player, kShort, 20, kRetry), Holds({{"second", 20}, {"best", 20}, {"timerank", 1}}));
}

TEST(Festivals, ARetryIsChargedOnceAndNeedsMoreCoinsThanItsPrice) {
  TestServer server;
  const Player player = server.guest(4);
  const FormVars first = runFestival(player, kShort, 100);
  const int coins = player.coins();

  EXPECT_THAT(startFestival(player, kShort, kRetry), Holds({{"remaindCoin", coins - 10}}));
  reportFestivalWork(player, kShort, 1, kRetry);
  // The retry is still open, so this start resumes it: no second charge, and work 1 stays
  // reported.
  EXPECT_THAT(startFestival(player, kShort, kRetry), Holds({{"remaindCoin", coins - 10}}));
  EXPECT_THAT(detail(player, kShort), Holds({{"progress", 2}, {"timerank", 1}}));
  // A slower retry shows its own time but leaves the best one, and it earns no experience.
  EXPECT_THAT(runFestival(player, kShort, 150, kRetry),
              Holds({{"cleartime", 150}, {"best", 100}, {"getflg", 0}, {"totalex", first.get("totalex")}}));

  // A retry costs 10, so the balance is first brought to a multiple of 10 by solving; the retries
  // then bring it down to exactly 10. A failed retry ends the test, or the loop would never
  // finish.
  for (int work = 7; player.coins() % 10 != 0; ++work) player.solve(work);
  while (player.coins() > 10) ASSERT_FALSE(runFestival(player, kShort, 1, kRetry).has("error"));
  // Exactly the price is not enough.
  EXPECT_THAT(startFestival(player, kShort, kRetry), IsError(9));
  EXPECT_EQ(player.coins(), 10);
}

TEST(Festivals, RankingsGoByFirstFinishAndBestTimeAndFlagsByTheTargetTime) {
  TestServer server;
  const Player slow = server.guest(4), quick = server.guest(4), level = server.guest(4);
  const auto name = [](const Player& player) { return player.record().get("name"); };
  const int target = detail(slow, 1).number("flgtime").intOr(0);

  // One second over the target misses the flag; exactly the target, as in the next run, earns it.
  EXPECT_THAT(runFestival(slow, 1, target + 1), Holds({{"getflg", 0}}));
  EXPECT_THAT(slow.post("festivals/getByPage/1"), Holds({{"clearcode0", 1}, {"clearsec0", target + 1}}));
  EXPECT_THAT(runFestival(quick, 1, target), Holds({{"getflg", 1}}));
  EXPECT_THAT(runFestival(level, 1, target), Holds({{"clearrank", 3}, {"timerank", 1}, {"clearcnt", 3}}));
  // The retry improves the time and earns the flag, but the place by first finish stays.
  EXPECT_THAT(runFestival(slow, 1, 20, kRetry), Holds({{"getflg", 1}, {"clearrank", 1}, {"timerank", 1}}));
  EXPECT_THAT(slow.post("festivals/getByPage/1"), Holds({{"clearcode0", 2}, {"clearsec0", 20}, {"clearcode1", 0}}));

  EXPECT_THAT(column(lookAt(slow, "getFesclearrankPage", 1), "name"),
              ElementsAre(name(slow), name(quick), name(level)));
  // Flags are listed in the order they were earned, so the first to finish comes last here.
  EXPECT_THAT(column(lookAt(slow, "getFlgUsers", 1), "name"), ElementsAre(name(quick), name(level), name(slow)));
  const FormVars times = lookAt(slow, "getFestimerankPage", 1);
  // The two equal times share place 2 behind the 20 seconds.
  EXPECT_THAT(column(times, "rank"), ElementsAre("1", "2", "2"));
  EXPECT_THAT(times, Holds({{"name1", name(slow)}, {"second1", 20}}));
  EXPECT_EQ(lookAt(slow, "getFestimerankPage", 2), (FormVars{{"maxpage", 1}}));
}

TEST(Festivals, TheFlagsRunOut) {
  TestServer server;
  // Each player finishes one second slower than the one before, so place and time agree in the
  // rows checked below.
  for (int i = 1; i <= rules::kFestivalFlags; ++i) runFestival(server.guest(4), kShort, i);
  const Player late = server.guest(4);
  EXPECT_THAT(runFestival(late, kShort, 99), Holds({{"getflg", 0}, {"remindflg", 0}}));
  EXPECT_THAT(lookAt(late, "getFlgUsers", kShort), Holds({{"flgcount", 15}, {"rank15", 15}, {"second15", 15}}));
  // Sixteen times at eight to a page make two pages, and the player without a flag is still ranked
  // in the last row.
  EXPECT_THAT(lookAt(late, "getFestimerankPage", kShort, 2), Holds({{"maxpage", 2}, {"rank8", 16}, {"second8", 99}}));
}

}  // namespace
}  // namespace solvane::server

/*
 * Tests the mate search from two sides. Random positions compare it with a plain exhaustive search
 * and with a search of limited length, while hand-made positions fix single rules, the handling of
 * moves already played and the meaning of each verdict. The last test runs searches on several
 * threads and expects the same line from each.
 */
#include "solver/Mate.h"

#include <gmock/gmock.h>

#include <future>

#include "Problems.h"
#include "solver/MateSearch.h"
#include "solver/PositionText.h"
#include "works/Placement.h"

namespace solvane::server {
namespace {

using enum MateAnswer::Verdict;

TEST(Mate, AgreesWithAnExhaustiveSearch) {
  constexpr int kDepth = 5;
  works::Dice dice(2);
  int mates = 0;
  for (int i = 0; i < 400; ++i) {
    const Position position = works::randomPosition(dice);
    Ban ban = banOf(position);
    // The third argument limits the effort, so a hard position may end as Unknown.
    const MateAnswer answer = findMate(ban.csv, {}, 20'000);
    int plies = answer.line.size();
    // An Unknown verdict and a mate longer than 5 plies land here as well, and for both the
    // exhaustive search must find nothing within 5.
    if (answer.verdict != Mate || plies > kDepth) {
      ASSERT_FALSE(matesByExhaustion(ban, kDepth)) << ban.csv;
      continue;
    }
    ++mates;
    // After every move the rest of the line is still the shortest mate against the longest defence.
    for (const std::string& move : answer.line) {
      // The first call accepts shorter mates too, so the second has to rule them out. A line of 3
      // plies is checked with 3 and 1, then 2 and 0, then 1 and -1, where a negative length never
      // mates.
      ASSERT_TRUE(matesByExhaustion(ban, plies) && !matesByExhaustion(ban, plies - 2)) << ban.csv;
      ban.moveByXyxyn(move);
      --plies;
    }
    ASSERT_TRUE(ban.isCheckmateForResign()) << ban.csv;
  }
  // Guards against a run in which hardly any position has a mate and the checks above prove
  // little.
  EXPECT_GT(mates, 50);
}

// A search of limited length needs no care for repetitions, so it checks the search that does.
TEST(Mate, RepetitionsHideNoLongMate) {
  works::Dice dice(3);
  for (int i = 0; i < 400; ++i) {
    const Position position = works::randomPosition(dice);
    try {
      // Only a denied mate is worth checking, so positions with a mate found are passed over.
      if (MateSearch(5'000).mates(position)) continue;
      EXPECT_FALSE(MateSearch(10'000).matesWithin(position, 15)) << csvOf(position);
    } catch (const BudgetSpent&) {
      // Too hard to be worth a test's time.
    }
  }
}

TEST(Mate, KnowsTheFinePointsOfTheRules) {
  struct Case {
    std::string_view why;
    std::string_view pieces;
    std::size_t plies;  ///< 0 for no mate.
  };
  // The two gold cases differ only by the king on 49. It puts the gold on 43 between itself and
  // the rook on 41, so the gold may not leave the file.
  const Case cases[] = {
      {"a lone dragon checks for ever", "k11 +R33", 0},
      {"a pawn drop must not mate", "k11 n21 G23 p22 P*", 0},
      {"a pawn push may", "k11 n21 G23 p22 P13", 1},
      {"the gold mates", "k51 B16 G43 r41", 1},
      {"but not when it is pinned", "k51 B16 G43 r41 K49", 0},
      {"the attacker must answer a check first", "k51 P53 G* K99 l91", 0},
  };
  for (const auto& [why, pieces, plies] : cases) {
    const MateAnswer answer = findMate(problem(pieces));
    EXPECT_EQ(answer.verdict, plies > 0 ? Mate : NoMate) << why;
    EXPECT_EQ(answer.line.size(), plies) << why;
  }
}

TEST(Mate, GoesOnFromTheMovesPlayed) {
  const std::string csv = problem("k51 P54 G* G*");
  EXPECT_EQ(findMate(problem("k52 P54 G* G*"), {"05530"}).line.size(), 2);
  EXPECT_THAT(findMate(problem("k52 P54 G* G*"), {"05530", "52510"}).line, testing::ElementsAre("05520"));
  // The moves played already mate, which still counts as Mate.
  EXPECT_EQ(findMate(problem("k51 P53 G*"), {"05520"}).verdict, Mate);
  EXPECT_EQ(findMate(csv, {"05520"}).verdict, NoMate);
  // A gold dropped on 99 gives no check, so the line itself is refused, unlike the drop on 52
  // above, which is a check that fails.
  EXPECT_EQ(findMate(csv, {"05990"}).verdict, Invalid);
  EXPECT_EQ(findMate("5111_").verdict, Invalid);
  EXPECT_EQ(findMate(csv, {}, 1).verdict, Unknown);
}

TEST(Mate, FutileInterpositionsCountInTheSearchButNotAtTheEndOfALine) {
  // Two squares lie between the rook on 41 and the king on 11. Filling and capturing on each makes
  // 4 plies.
  EXPECT_EQ(findMate(problem("k11 p12 p22 N33 R*"), {"06410"}).line.size(), 4);
  EXPECT_TRUE(endsInMate(problem("k11 p12 p22 N33 R*"), {"06910"}));
  EXPECT_TRUE(endsInMate(problem("k11 p12 p22 N33 R* K99"), {"06910"}));
  EXPECT_FALSE(endsInMate(problem("k11 p12 p22 N33 s42 R*"), {"06910"})) << "the silver guards 31 and 51";
  EXPECT_FALSE(endsInMate(problem("k11 p12 R*"), {"06910"}));
}

TEST(Mate, SearchesRunSideBySide) {
  const std::string csv = problem("k54 P56 G* G* G* G*");
  std::vector<std::future<MateAnswer>> answers;
  // The launch policy forces a thread for each search. The lambda refers to csv, which outlives
  // the futures because it is declared before them.
  for (int i = 0; i < 4; ++i) answers.push_back(std::async(std::launch::async, [&] { return findMate(csv); }));
  const Line alone = findMate(csv).line;
  EXPECT_FALSE(alone.empty());
  for (auto& answer : answers) EXPECT_EQ(answer.get().line, alone);
}

}  // namespace
}  // namespace solvane::server

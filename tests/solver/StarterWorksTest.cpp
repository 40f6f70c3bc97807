/*
 * Holds the stored works against two judges, the rules engine and the mate search, and then checks
 * the set as a whole. Each stored line is replayed move by move on an engine board, and the search
 * has to find the same mate length and the same number of variations. The generator is tested
 * last, since its works must pass the same replay and come out equal for 1 and 3 threads.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "Problems.h"
#include "comshogi/ShogiUtil.h"
#include "solver/Judge.h"
#include "solver/PositionText.h"
#include "works/Collection.h"

namespace solvane::server {

std::string_view committedWorksText();

namespace {

using testing::Contains;

/// Plays the line by the engine's rules.
Ban replayed(const std::string& csv, const Line& line) {
  Ban ban = ShogiUtil::getBanByCsvAndTc(csv, ShogiConst::TURN_CODE_SENTE).value();
  for (const std::string& move : line) {
    // The attacker may only give check, while the defender may play any legal move, so the side to
    // move decides which list must hold the move.
    EXPECT_THAT(ban.b == ShogiConst::KOMA_SENTE ? legalChecks(ban) : ban.getAbleHands(), Contains(Xyxyn(move)));
    ban.moveByXyxyn(move);
  }
  return ban;
}

void expectPlayable(const Work& work) {
  EXPECT_EQ(work.csv, ShogiUtil::transCsv(work.csv));
  EXPECT_EQ(work.csv.find('X'), std::string::npos);
  for (const Line& variation : work.variations) {
    const Ban end = replayed(work.csv, variation);
    EXPECT_EQ(std::ssize(variation), work.plies());
    EXPECT_TRUE(end.isCheckmateForResign());
    EXPECT_EQ(end.getAllMochigomaCount(ShogiConst::KOMA_SENTE), 0);

    // The app calls every move wrong that is not stored.
    Line other(variation.begin(), variation.end() - 1);
    const Ban beforeLast = replayed(work.csv, other);
    // The empty last entry is a slot that each check fills in turn. The count must be 1 for a
    // mating check and 0 for another, so a mate that is left out fails, and so does a variation
    // stored twice.
    other.emplace_back();
    for (Xyxyn check : legalChecks(beforeLast)) {
      other.back() = check.str();
      EXPECT_EQ(std::ranges::count(work.variations, other), beforeLast.isCheckmateForResignByXyxyn(check)) << check;
    }
  }
}

TEST(StarterWorks, ReplayThroughTheEngine) {
  for (const Work& work : readWorks(committedWorksText())) {
    SCOPED_TRACE(work.title);
    expectPlayable(work);
  }
}

TEST(StarterWorks, AreSoundAndTheirWrongLinesFail) {
  for (const Work& work : readWorks(committedWorksText())) {
    SCOPED_TRACE(work.title);
    const Position start = readPosition(work.csv).position;
    MateSearch search(kDefaultNodes);
    EXPECT_EQ(search.mateLength(start), work.plies());
    const Solution solution = solve(search, start, readLine(start, work.mainLine()).value(), Detours::Faulty);
    EXPECT_EQ(solution.variations.size(), work.variations.size());
    for (const WrongLine& wrong : work.wrongLines) {
      EXPECT_TRUE(std::equal(wrong.moves.begin(), wrong.moves.end() - 1, work.mainLine().begin()));
      const auto moves = readLine(start, wrong.moves);
      // A line that readLine refuses is accepted only if it ends in a pawn drop; any other wrong
      // line must be playable and leave no mate.
      EXPECT_TRUE(moves ? !search.mates(start.after(*moves)) : Xyxyn(wrong.moves.back()).isPawnDrop());
    }
  }
}

TEST(StarterWorks, FillEveryLevelAndNoTwoAreAlike) {
  const std::vector<Work> all = readWorks(committedWorksText());
  std::map<int, int> levels;
  std::set<std::string> shapes;
  for (const Work& work : all) {
    ++levels[work.level];
    EXPECT_TRUE(shapes.insert(works::shapeOf(readPosition(work.csv).position)).second) << work.title;
  }
  EXPECT_GE(all.size(), 300);
  // A level without works is created here with a count of 0, so a gap in the levels fails too.
  for (int level = 1; level <= Work::kMaxLevel; ++level) EXPECT_GE(levels[level], 3) << level;
}

TEST(Generator, GivesTheSameFairWorksOnAnyNumberOfThreads) {
  const works::Quota quotas[] = {{1, 2, 4}, {3, 2, 4}};
  const std::vector<Work> made = works::collect(quotas, works::composeAll(quotas, 7, 1));
  EXPECT_EQ(works::collect(quotas, works::composeAll(quotas, 7, 3)), made);
  EXPECT_EQ(made.size(), 4);
  for (const Work& work : made) expectPlayable(work);
}

}  // namespace
}  // namespace solvane::server

/*
 * Plays every check of up to 300 random positions forward and then asks positionsBefore for the
 * way back. The position that the check left must be among the answers, and each answer must
 * itself have a check that leads to the same checked position. Positions are compared by their key
 * alone.
 */
#include "solver/Retraction.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "solver/PositionText.h"
#include "works/Placement.h"

namespace solvane::server {
namespace {

bool hasKey(const std::vector<Position>& positions, std::uint64_t key) {
  return std::ranges::any_of(positions, [key](const Position& position) { return position.key() == key; });
}

bool leadsTo(const Position& before, const Position& checked) {
  return std::ranges::any_of(before.checks(), [&](Move move) { return before.after(move).key() == checked.key(); });
}

TEST(Retraction, FindsEveryPositionThatACheckCameFromAndNoOther) {
  works::Dice dice(3);
  int captures = 0;
  int promotions = 0;
  for (int game = 0; game < 300; ++game) {
    const Position position = works::randomPosition(dice);
    if (flawOf(position) != Flaw::None) continue;
    for (Move check : position.checks()) {
      const Position checked = position.after(check);
      const std::vector<Position> before = positionsBefore(checked);
      ASSERT_TRUE(hasKey(before, position.key())) << csvOf(position) << ' ' << check.code().str();
      for (const Position& found : before) ASSERT_TRUE(leadsTo(found, checked)) << csvOf(found);
      // The two counters show that the random draw reached captures and promotions; without them
      // the loop could pass having tried neither.
      captures += !check.isDrop() && position.at(check.to);
      promotions += check.promotes;
    }
  }
  EXPECT_GT(captures, 0);
  EXPECT_GT(promotions, 0);
}

}  // namespace
}  // namespace solvane::server

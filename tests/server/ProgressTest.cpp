/*
 * Plays the starter works with two ways of choosing the next one, the server's recommendation and
 * the first row of a work search, and bounds how many solves the event and creation levels take.
 * Both tests share one loop, which solves, reads the new level from the reply and notes the count.
 */
#include <map>

#include "core/Rules.h"
#include "server/Expect.h"

namespace solvane::server {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

/// Plays the starter works as a newcomer up to the level of the hardest ones, and tells how many solves each level
/// took.
std::map<int, int> solvesUntilEachLevel(int (*chooseWork)(const Player&)) {
  TestServer server(TestServer::kStarterWorks);
  const Player player = server.guest();
  std::map<int, int> solvesUntil;
  for (int solves = 1, level = 1; level < Work::kMaxLevel; ++solves) {
    const FormVars result = player.solve(chooseWork(player));
    // A solve without experience cannot raise the level, so going on would loop for ever.
    if (!(result.number("ex") > 0)) {
      ADD_FAILURE() << "no unsolved work is within reach at level " << level;
      break;
    }
    level = result.number("lv").intOr(0);
    // Keeps the count at which a level was first reached, as later solves at that level find the
    // entry there.
    solvesUntil.try_emplace(level, solves);
  }
  return solvesUntil;
}

TEST(Progress, TheRecommendedWorksLeadToLevelThirty) {
  auto solvesUntil =
      solvesUntilEachLevel([](const Player& player) { return player.firstInfo().number("rc").intOr(0); });
  // A level without an entry reads as 0 and fails the lower bound.
  EXPECT_THAT(solvesUntil[rules::kEventLevel], AllOf(Ge(5), Le(7)));
  EXPECT_THAT(solvesUntil[rules::kCreationLevel], AllOf(Ge(18), Le(22)));
}

TEST(Progress, SoDoTheEasiestWorksFirstAndHardlyLater) {
  auto solvesUntil = solvesUntilEachLevel([](const Player& player) {
    return player.post("works/getSearchWorkList2/1", {{"level", 0}}).number("id1").intOr(0);
  });
  EXPECT_LE(solvesUntil[rules::kEventLevel], 8);
  EXPECT_LE(solvesUntil[rules::kCreationLevel], 26);
}

}  // namespace
}  // namespace solvane::server

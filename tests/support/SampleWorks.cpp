/*
 * Builds works that share one position and one solution and differ only in level and title.
 */
#include "support/SampleWorks.h"

#include "core/Rules.h"

namespace solvane::server {
namespace {

std::string samplePosition() {
  const auto inDefendersHand = [](char kind, int count) {
    std::string codes;
    for (int i = 0; i < count; ++i) codes += std::string("0") + kind + "11_";
    return codes;
  };
  // The pieces stand in order of kind, the attacker's before those in the defender's hand: 1 + 17
  // pawns, three kinds of 4, 1 + 3 golds, 2, 2 and 2 kings, which makes the 40 of a full set.
  return "5301_" + inDefendersHand('1', 17) + inDefendersHand('2', 4) + inDefendersHand('3', 4) +
         inDefendersHand('4', 4) + "0501_" + inDefendersHand('5', 3) + inDefendersHand('6', 2) +
         inDefendersHand('7', 2) + "5111_" + inDefendersHand('8', 1);
}

}  // namespace

Work sampleWork(int level, std::string title) {
  Work work;
  work.title = std::move(title);
  work.level = level;
  work.csv = samplePosition();
  work.variations = {{std::string(kSampleMove)}};
  work.description = "玉の頭に金を打ちます。";
  work.tags = {"頭金"};
  return work;
}

std::vector<Work> sampleWorks(int topLevel) {
  std::vector<Work> works;
  for (int level = 1; level <= topLevel; ++level) {
    for (int i = 0; i < rules::worksToLeave(level); ++i) {
      // The number runs on across levels, so no two titles are alike.
      works.push_back(sampleWork(level, "頭金 その" + std::to_string(works.size() + 1)));
    }
  }
  return works;
}

}  // namespace solvane::server

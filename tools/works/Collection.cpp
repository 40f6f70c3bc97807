/*
 * Composes drafts of mate problems on several threads and picks a varied collection from them.
 * Each quota asks for a number of drafts of one length and, later, for a number of works among
 * them. The choice takes the best draft again and again, marks down levels and titles already
 * used, and drops whatever repeats a chosen position or solution. The chosen drafts are then
 * sorted by level and turned into titled works.
 */
#include "works/Collection.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <set>
#include <thread>

#include "solver/Judge.h"
#include "works/Wording.h"

namespace solvane::works {
namespace {

using namespace server;

// What a draft loses in merit for each chosen work that has its level and length, and for each that has its title.
constexpr int kSameLevelCost = 2;
constexpr int kSameTitleCost = 2;

/// Seen from the king, with the files counted in that direction.
std::string placeOf(Square square, Square king, int direction) {
  // A direction of -1 mirrors the board left to right: a piece two files from the king gives 2 one
  // way and -2 the other.
  return std::to_string(direction * (fileOf(square) - fileOf(king))) + "," +
         std::to_string(rankOf(square) - rankOf(king));
}

/// The moves as the king sees them. Works that share them differ only in their scenery.
std::string plotOf(const Draft& draft) {
  const auto seen = [&](int direction) {
    std::string text;
    Position position = draft.position;
    for (Move move : draft.mainLine()) {
      text += std::to_string(position.mover(move).index()) + (move.isDrop() ? "*" : move.promotes ? "+" : "-");
      // Measured from where the king stands before this move, so the position may only advance
      // afterwards.
      text += placeOf(move.to, draft.position.king(kDefender), direction) + " ";
      position = position.after(move);
    }
    return text;
  };
  // A problem and its mirror image yield the same two texts in swapped order, so taking the
  // smaller makes them equal.
  return std::min(seen(1), seen(-1));
}

struct Candidate {
  const Draft* draft;
  std::string shape;
  std::string plot;
  std::string title;
};

// Greedy choice for one quota. It returns fewer works than asked when the candidates run out, and
// its pointers lead into the given drafts.
std::vector<const Draft*> choose(const Quota& quota, const std::vector<Draft>& drafts) {
  std::vector<Candidate> candidates;
  for (const Draft& draft : drafts) {
    if (draft.plies() == quota.plies)
      candidates.push_back({&draft, shapeOf(draft.position), plotOf(draft), titleOf(draft)});
  }
  std::map<int, int> levels;
  std::map<std::string, int> titles;
  const auto worth = [&](const Candidate& candidate) {
    // With merit 10, two chosen works of the same level and one of the same title, the worth is 10
    // - 4 - 2 = 4.
    return candidate.draft->merit - kSameLevelCost * levels[candidate.draft->level] -
           kSameTitleCost * titles[candidate.title];
  };
  std::vector<const Draft*> chosen;
  while (std::ssize(chosen) < quota.works && !candidates.empty()) {
    // Copied, because the erasure below moves the candidates about. Among equals the earliest
    // draft wins.
    const Candidate best = *std::ranges::max_element(candidates, {}, worth);
    chosen.push_back(best.draft);
    ++levels[best.draft->level];
    ++titles[best.title];
    // The best matches itself here too, so the list shrinks on each round and the loop ends.
    std::erase_if(candidates,
                  [&](const Candidate& other) { return other.shape == best.shape || other.plot == best.plot; });
  }
  return chosen;
}

}  // namespace

std::vector<Draft> composeAll(std::span<const Quota> quotas, std::uint64_t seed, int threads) {
  std::vector<int> lengths;
  for (const Quota& quota : quotas) lengths.insert(lengths.end(), quota.drafts, quota.plies);
  // One slot for each draft. Workers write to different slots and need no lock, and the order does
  // not depend on which thread finishes first.
  std::vector<std::optional<Draft>> results(lengths.size());
  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    // The seed fills the upper 32 bits and the index the lower, so neighbouring seeds share no
    // values: seed 1 and index 5 give 4294967301.
    for (std::size_t i = next++; i < lengths.size(); i = next++) results[i] = compose((seed << 32) + i, lengths[i]);
  };
  std::vector<std::thread> workers;
  for (int i = 0; i < threads; ++i) workers.emplace_back(work);
  for (std::thread& worker : workers) worker.join();

  std::vector<Draft> drafts;
  // Slots left empty, where no draft came about, are passed over, so there may be fewer drafts
  // than the quotas ask for.
  for (std::optional<Draft>& result : results) {
    if (result) drafts.push_back(std::move(*result));
  }
  return drafts;
}

std::string shapeOf(const Position& position) {
  const auto seen = [&](int direction) {
    // The set sorts the pieces, so the text does not depend on the order in which the squares are
    // visited.
    std::set<std::string> pieces;
    for (Square square : position.occupied()) {
      pieces.insert(placeOf(square, position.king(kDefender), direction) + "=" +
                    std::to_string(position.at(square).index()));
    }
    std::string text = std::to_string(position.hand(kAttacker).bits());
    for (const std::string& piece : pieces) text += " " + piece;
    return text;
  };
  return std::min(seen(1), seen(-1));
}

std::vector<Work> collect(std::span<const Quota> quotas, const std::vector<Draft>& drafts) {
  std::vector<const Draft*> chosen;
  for (const Quota& quota : quotas) std::ranges::copy(choose(quota, drafts), std::back_inserter(chosen));
  // Stable, so works of one level stay in the order of the quotas and of their choice.
  std::ranges::stable_sort(chosen, {}, &Draft::level);

  std::vector<Work> works;
  std::map<std::string, int> titles;
  for (const Draft* draft : chosen) {
    MateSearch search(0);
    Work work = workOf(search, draft->position, draft->solution);
    work.title = titleOf(*draft);
    // The first work of a title keeps it plain, and the second gets " その2" so that the two can be
    // told apart.
    if (const int number = ++titles[work.title]; number > 1) work.title += " その" + std::to_string(number);
    work.description = descriptionOf(*draft);
    works.push_back(work);
  }
  return works;
}

}  // namespace solvane::works

#pragma once

#include <string>
#include <vector>

#include "solver/Work.h"
#include "works/Composer.h"

namespace solvane::works {

/// How many works of one length the collection wants, and how many drafts it composes to choose them from.
struct Quota {
  int plies;
  int works;
  int drafts;
};

inline constexpr Quota kStarterQuotas[] = {{1, 42, 900}, {3, 104, 1100}, {5, 84, 600}, {7, 52, 350},
                                           {9, 14, 100}, {11, 10, 100},  {13, 7, 100}, {15, 5, 200}};

/// Composes the drafts of every quota. The result depends on the seed and not on the number of threads.
std::vector<Draft> composeAll(std::span<const Quota> quotas, std::uint64_t seed, int threads);

/// A text that two positions share when one is a mirror or a shift of the other.
std::string shapeOf(const server::Position& position);

/// The best drafts of each length, spread over its levels and no two alike, as finished works, the easiest first.
std::vector<server::Work> collect(std::span<const Quota> quotas, const std::vector<Draft>& drafts);

}  // namespace solvane::works

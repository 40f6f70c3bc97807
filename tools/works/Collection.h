#pragma once

#include <string>
#include <vector>

#include "solver/Work.h"
#include "works/Composer.h"

namespace solvane::works {

/// How many works of one length the collection wants, and how many drafts aim at that length. A draft that falls
/// short competes with those of the length that it reached.
struct Quota {
  int plies;
  int works;
  int drafts;
};

inline constexpr Quota kStarterQuotas[] = {{1, 42, 1200}, {3, 104, 1000}, {5, 84, 300}, {7, 52, 100},
                                           {9, 16, 100},  {11, 12, 100},  {13, 6, 100}, {15, 3, 1000}};

/// Composes the drafts of every quota. The result depends on the seed and not on the number of threads.
std::vector<Draft> composeAll(std::span<const Quota> quotas, std::uint64_t seed, int threads);

/// A text that two positions share when one is a mirror or a shift of the other.
std::string shapeOf(const server::Position& position);

/// The best drafts of each length, spread over its levels and no two alike, as finished works, the easiest first.
std::vector<server::Work> collect(std::span<const Quota> quotas, const std::vector<Draft>& drafts);

}  // namespace solvane::works

#pragma once

#include <cstdint>
#include <optional>

#include "solver/Motifs.h"
#include "solver/Solution.h"

namespace solvane::works {

/// A fair problem: sound, with no futile interposition in its way, and ending where the defender has no legal move.
struct Draft {
  server::Position position;
  server::Solution solution;
  server::Motifs motifs;
  int level = 1;
  /// Higher for sacrifices and other surprises, lower for captures, loose ends and clutter.
  int merit = 0;

  const std::vector<server::Move>& mainLine() const { return solution.variations.front(); }
  int plies() const { return motifs.plies(); }
};

/// Places pieces at random until they make a fair problem, lengthens that backwards move by move, polishes it, and
/// takes away every piece that plays no part. The result may fall short of the length, and depends on the arguments
/// alone.
std::optional<Draft> compose(std::uint64_t seed, int plies);

}  // namespace solvane::works

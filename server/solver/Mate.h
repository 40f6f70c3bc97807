#pragma once

#include <cstdint>
#include <string_view>

#include "solver/Work.h"

namespace solvane::server {

/// The positions that one search may visit; on a long chase across an open board they take some 15 s of one core.
inline constexpr std::uint64_t kDefaultNodes = 2'500'000;

struct MateAnswer {
  enum class Verdict {
    Mate,
    NoMate,
    Unknown,  ///< The budget ran out.
    Invalid,  ///< Nothing was searched: the position or one of the given moves breaks the rules.
  };

  Verdict verdict = Verdict::Unknown;
  /// A shortest mate against the longest defence, every interposition counted. It starts after the given moves, and
  /// is empty when they end in mate.
  Line line;
  std::string_view reason;  ///< Why it is invalid, as a sentence for the player.
};

/// Searches the position, in which the attacker is to move, after the `played` checks and replies. Any number of
/// threads may call this at once; a call holds some 90 MB at its largest, when it spends the default budget.
MateAnswer findMate(std::string_view csv, const Line& played = {}, std::uint64_t nodes = kDefaultNodes);

/// Whether the `played` checks and replies end with the defender mated, or with only futile interpositions left.
bool endsInMate(std::string_view csv, const Line& played);

}  // namespace solvane::server

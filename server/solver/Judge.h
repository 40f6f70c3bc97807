#pragma once

#include <stop_token>
#include <string>
#include <string_view>

#include "solver/Mate.h"
#include "solver/Solution.h"
#include "solver/Work.h"

namespace solvane::server {

struct Judgement {
  Fault fault = Fault::None;
  /// The fault in words for the creator, with the moves that show it.
  std::string reason;
  /// Of a sound problem, everything but the title and the description. Its position string is ready for the solving
  /// board: hand pieces in kind form, the defender's king as piece 39.
  Work work;

  bool isSound() const { return fault == Fault::None; }
};

/// Judges a problem by the composers' conventions: the attacker mates; before the last move only one check does, a
/// free choice of promotion and mere detours aside; no defence holds out longer than the line, futile interpositions
/// aside; and nothing is left in the attacker's hand. Without a creator's line the shortest mate is the line.
/// Any number of threads may call this at once. Throws `SearchStopped` when a stop is asked of the token.
Judgement judge(std::string_view csv, const Line& creatorsLine = {}, std::uint64_t nodes = kDefaultNodes,
                std::stop_token stop = {});

/// The work of a sound solution, as `judge` gives it.
Work workOf(MateSearch& search, const Position& start, const Solution& solution);

}  // namespace solvane::server

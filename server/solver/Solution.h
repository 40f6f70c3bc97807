#pragma once

#include <span>
#include <vector>

#include "solver/MateSearch.h"

namespace solvane::server {

/// What keeps a problem from being sound.
enum class Fault {
  None,
  Undecided,       ///< The budget ran out.
  BadPosition,     ///< It is malformed or breaks the rules.
  BadLine,         ///< The creator's line has an illegal move or one that is no check.
  NoMate,          ///< The position has none.
  Unfinished,      ///< The creator's line does not end in mate.
  Refuted,         ///< The defender can leave the creator's line and escape.
  LongerDefence,   ///< The defender can leave it and hold out longer.
  SecondSolution,  ///< Before the last move another check mates too.
  PiecesLeft,      ///< The attacker ends with pieces in hand.
};

struct Solution {
  Fault fault = Fault::None;
  /// The main line first, then the other last moves and the other choices of promotion that mate as soon.
  std::vector<std::vector<Move>> variations;
  /// For a fault that lies in one move, the line up to and including that move.
  std::vector<Move> evidence;
};

/// Whether another check counts as a second solution when it mates only by coming back to the same position.
enum class Detours { Tolerated, Faulty };

/// Tests a problem against the creator's line, which must be legal, or against its own shortest mate if that is
/// empty. Throws `BudgetSpent`.
Solution solve(MateSearch& search, const Position& start, std::span<const Move> line, Detours detours);

}  // namespace solvane::server

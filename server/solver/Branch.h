#pragma once

#include <vector>

#include "solver/Position.h"
#include "solver/ProofTable.h"

namespace solvane::server {

/// One move of a position under search, and what is known about the position that it leads to.
struct Branch {
  Move move;
  Proof proof;
  bool open = false;  ///< False while it waits for the drop before it, on the same square, to be mated.
};

/// Whether the result is the one that the side wants.
inline bool wins(Side side, const Proof& proof) { return side == kAttacker ? proof.isMate() : proof.isEscape(); }

/// The result of a position in which the branch wins for the side to move.
Proof proofByWin(const Position& position, const Branch& branch);
/// The result of a position in which every branch loses for the side to move.
Proof proofByLoss(const Position& position, const std::vector<Branch>& branches);

/// What the board alone tells about a defender in check who must be mated within `plies`.
Proof glanceAtDefence(const Position& position, int plies);
/// Settles whether the attacker mates at once.
Proof mateInOne(const Position& position);

}  // namespace solvane::server

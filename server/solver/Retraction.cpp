/*
 * Works out backwards how a check can have arisen. Each attacker's piece on the board is lifted in
 * turn and treated as the one that just moved, first as a drop, then as a move from every free
 * square it may have left, with and without a capture. These guesses are generous: `keepIfItLeads`
 * generates the checks of each candidate forwards and keeps it only if the move is among them.
 */
#include "solver/Retraction.h"

#include <algorithm>

namespace solvane::server {
namespace {

void changeHand(Position& position, Kind kind, int change) {
  Hand hand = position.hand(kAttacker);
  hand.set(kind, hand.count(kind) + change);
  position.setHand(kAttacker, hand);
}

void keepIfItLeads(const Position& before, Move move, std::vector<Position>& found) {
  // It is the attacker's turn here, so a defender already in check would have left his king
  // hanging.
  if (!before.checkers(kDefender).empty()) return;
  const Moves checks = before.checks();
  if (std::find(checks.begin(), checks.end(), move) != checks.end()) found.push_back(before);
}

/// Also with each piece that the move may have taken put back from the attacker's hand onto its target.
void keepWithCaptures(const Position& before, Move move, std::vector<Position>& found) {
  keepIfItLeads(before, move, found);
  for (Kind kind : kHandKinds) {
    // A captured piece went to the attacker's hand, so a kind missing there cannot have been
    // taken.
    if (before.hand(kAttacker).count(kind) == 0) continue;
    for (const Piece taken : {Piece(kDefender, kind), Piece(kDefender, kind, true)}) {
      if (taken.isPromoted() && !Piece(kDefender, kind).canPromote()) continue;
      Position capturing = before;
      changeHand(capturing, kind, -1);
      capturing.put(move.to, taken);
      keepIfItLeads(capturing, move, found);
    }
  }
}

}  // namespace

std::vector<Position> positionsBefore(const Position& checked) {
  std::vector<Position> found;
  if (!checked.hasKing(kDefender)) return found;
  for (Square to : checked.pieces(kAttacker)) {
    Position vacated = checked;
    vacated.setTurn(kAttacker);
    const Piece moved = vacated.take(to);
    // A drop arrives unpromoted, and a king is never in hand.
    if (!moved.isPromoted() && moved.kind() != kKing) {
      Position dropping = vacated;
      changeHand(dropping, moved.kind(), +1);
      keepIfItLeads(dropping, Move::drop(moved.kind(), to), found);
    }
    for (const bool promotes : {false, true}) {
      // A promoted piece is tried twice, as promoted before the move and as promoting with it; an
      // unpromoted one cannot have promoted.
      if (promotes && !moved.isPromoted()) continue;
      const Piece mover = promotes ? Piece(kAttacker, moved.kind()) : moved;
      // Looking from the target with the opposed piece finds the squares from which the mover
      // itself reaches it.
      for (Square from : kGeometry.reach(mover.opposed(), to) - vacated.occupied()) {
        Position before = vacated;
        before.put(from, mover);
        keepWithCaptures(before, {from, to, promotes}, found);
      }
    }
  }
  return found;
}

}  // namespace solvane::server

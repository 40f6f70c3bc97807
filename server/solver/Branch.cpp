#include "solver/Branch.h"

#include <algorithm>

namespace solvane::server {
namespace {

int oneMore(int plies) { return std::min(plies + 1, kAnyLength); }

/// The attacker's hand before a check, given the one after it.
Hand handBefore(const Position& position, Move check, Hand hand) {
  if (check.isDrop()) hand.add(check.dropped());
  if (const Piece captured = position.at(check.to)) hand.remove(captured.kind());
  return hand;
}

/// The most that the attacker could hold without gaining a check: no kind that is missing now.
Hand withoutNewChecks(const Position& position) {
  Hand hand = position.pool();
  for (Kind kind : kHandKinds) {
    if (position.hand(kAttacker).count(kind) > 0) continue;
    if ((kGeometry.reach({kDefender, kind}, position.king(kDefender)) - position.occupied()).empty()) continue;
    hand.set(kind, 0);
  }
  return hand;
}

/// The least that the attacker must hold so that the defender gains no interposition: all of each kind that the
/// defender lacks now.
Hand withoutNewInterpositions(const Position& position) {
  Hand hand;
  if (position.gap().empty()) return hand;
  for (Kind kind : kHandKinds) {
    if (position.hand(kDefender).count(kind) == 0) hand.set(kind, position.hand(kAttacker).count(kind));
  }
  return hand;
}

/// Takes in a check that does not mate.
void addEscape(Proof& total, const Position& position, Move check, const Proof& escape) {
  total.hand = total.hand.sharedWith(handBefore(position, check, escape.hand));
  total.plies = std::min(total.plies, oneMore(escape.plies));
  total.repeats |= escape.repeats;
}

}  // namespace

Proof proofByWin(const Position& position, const Branch& branch) {
  Proof proof = branch.proof;
  proof.plies = oneMore(proof.plies);
  if (position.turn() == kAttacker) {
    proof.hand = handBefore(position, branch.move, proof.hand);
    return proof;
  }
  // The defender must still have the piece to drop.
  Hand most = position.pool();
  if (branch.move.isDrop()) most.remove(branch.move.dropped());
  proof.hand = proof.hand.sharedWith(most);
  return proof;
}

Proof proofByLoss(const Position& position, const std::vector<Branch>& branches) {
  if (position.turn() == kAttacker) {
    Proof escape = Proof::escape(withoutNewChecks(position), kAnyLength);
    for (const Branch& branch : branches) addEscape(escape, position, branch.move, branch.proof);
    return escape;
  }
  Proof mate = Proof::mate(withoutNewInterpositions(position), 0);
  for (const Branch& branch : branches) {
    mate.hand = mate.hand.unitedWith(branch.proof.hand);
    mate.plies = std::max(mate.plies, oneMore(branch.proof.plies));
  }
  return mate;
}

Proof glanceAtDefence(const Position& position, int plies) {
  if (const SquareSet flights = position.flights(); !flights.empty()) {
    if (plies == 0) return Proof::escape(position.pool(), 0);
    return {.toMate = static_cast<std::uint32_t>(1 + flights.size())};
  }
  const Moves evasions = position.evasions();
  if (evasions.empty()) return proofByLoss(position, {});
  if (plies > 0) return {};
  return Proof::escape(evasions.begin()->isDrop() ? position.hand(kAttacker) : position.pool(), 0);
}

Proof mateInOne(const Position& position) {
  Proof escape = Proof::escape(withoutNewChecks(position), kAnyLength);
  for (Move check : position.checks()) {
    const Proof proof = glanceAtDefence(position.after(check), 0);
    if (proof.isMate()) return proofByWin(position, {check, proof});
    addEscape(escape, position, check, proof);
  }
  return escape;
}

}  // namespace solvane::server

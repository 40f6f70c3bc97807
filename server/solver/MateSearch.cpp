#include "solver/MateSearch.h"

#include <algorithm>
#include <unordered_set>

namespace solvane::server {
namespace {

/// A longer line is taken for a repetition, and `confirmEscape` goes on from its end.
constexpr int kMaxPly = 128;
/// Up to this length a mate is cheaper to find from below than by shortening a longer one.
constexpr int kShortMate = 5;
/// Keeps the memory for repetitions near 10 MB.
constexpr std::size_t kMaxClaims = 200'000;
/// The table of a search inside another, which the outer one's table is kept beside.
constexpr std::size_t kInnerTableEntries = ProofTable::kLargestEntries / 4;

int oneLess(int plies) { return plies == kAnyLength ? plies : plies - 1; }

std::uint32_t numberFor(Side side, const Proof& proof) { return side == kAttacker ? proof.toMate : proof.toEscape; }

/// The open branches of a position, seen by the side to move.
struct Tally {
  Branch* best = nullptr;  ///< The nearest to a win; null when all are lost.
  std::uint32_t own = Proof::kInfinite;
  std::uint32_t runnerUp = Proof::kInfinite;
  std::uint32_t other = 0;
};

Tally tally(Side side, std::vector<Branch>& branches) {
  Tally result;
  std::uint64_t sum = 0;
  for (Branch& branch : branches) {
    if (!branch.open) continue;
    const std::uint32_t own = numberFor(side, branch.proof);
    sum += numberFor(opponentOf(side), branch.proof);
    result.runnerUp = std::min(result.runnerUp, std::max(own, result.own));
    // Of two escapes, the one that needs no repetition is worth more.
    if (own < result.own || (own == 0 && result.best->proof.repeats)) {
      result.own = own;
      result.best = &branch;
    }
  }
  result.other = std::min<std::uint64_t>(sum, Proof::kInfinite - 1);
  return result;
}

}  // namespace

void MateSearch::spend(std::uint64_t nodes) {
  if (stop_.stop_requested()) throw SearchStopped();
  if (nodesLeft_ < nodes) throw BudgetSpent();
  nodesLeft_ -= nodes;
}

bool MateSearch::isOnPath(std::uint64_t key, int ply) const {
  for (int earlier = ply - 4; earlier >= 0; earlier -= 2) {
    if (pathKeys_[earlier] == key) return true;
  }
  return false;
}

/// What is known without a search.
Proof MateSearch::lookUp(const Position& position, int plies, int ply) const {
  if (plies == 0) return glanceAtDefence(position, plies);
  const Hand hand = position.hand(kAttacker);
  const auto stored = table_.find(position.boardKey(), hand, plies);
  if (stored && stored->isSettled()) return *stored;
  // Within a limited length no line is endless, so only an unlimited search has to watch for repetitions.
  if (plies == kAnyLength) {
    const std::uint64_t key = position.key();
    if (ply >= kMaxPly || isOnPath(key, ply) || claims_.contains(key)) return Proof::repetition(hand);
  }
  if (stored) return *stored;
  return position.turn() == kDefender ? glanceAtDefence(position, plies) : Proof();
}

/// Opens the branches from `first` on. Of the defender's drops on one square only one is open at a time: the mate
/// against it usually serves for the rest, which then cost one look at the table each.
void MateSearch::openBranches(const Position& position, int plies, int ply, std::size_t first) {
  std::vector<Branch>& branches = branches_[ply];
  for (std::size_t i = first; i < branches.size(); ++i) {
    Branch& branch = branches[i];
    if (branch.open) continue;
    if (i > 0 && position.turn() == kDefender && branch.move.isDrop()) {
      const Branch& previous = branches[i - 1];
      if (previous.move.isDrop() && previous.move.to == branch.move.to && !previous.proof.isMate()) continue;
    }
    branch.open = true;
    branch.proof = lookUp(position.after(branch.move), oneLess(plies), ply + 1);
    if (wins(position.turn(), branch.proof) && !branch.proof.repeats) return;
  }
}

/// Works on the most promising branch, again and again, until the position is settled or a limit is reached.
Proof MateSearch::searchBranches(const Position& position, int plies, int ply, Limits limits) {
  const Side side = position.turn();
  if (std::ssize(branches_) == ply) branches_.emplace_back();
  std::vector<Branch>& branches = branches_[ply];
  pathKeys_.resize(ply + 1);
  pathKeys_[ply] = position.key();
  branches.clear();
  for (Move move : position.moves()) branches.push_back({move});
  openBranches(position, plies, ply, 0);

  for (;;) {
    const Tally now = tally(side, branches);
    if (!now.best || now.own == 0) {
      const Proof proof = now.best ? proofByWin(position, *now.best) : proofByLoss(position, branches);
      if (proof.repeats) claim(position, now.best ? now.best->move : Move{});
      return proof;
    }
    if (now.own >= limits.own || now.other >= limits.other) {
      return side == kAttacker ? Proof{now.own, now.other} : Proof{now.other, now.own};
    }
    Branch& best = *now.best;
    const std::uint32_t others = now.other - numberFor(opponentOf(side), best.proof);
    // Going a quarter beyond the runner-up saves switching back and forth between two branches.
    const Limits inner{.own = limits.other == Proof::kInfinite ? limits.other : limits.other - others,
                       .other = std::min(limits.own, now.runnerUp + now.runnerUp / 4 + 1)};
    best.proof = search(position.after(best.move), oneLess(plies), ply + 1, inner);
    if (side == kDefender && best.proof.isMate()) openBranches(position, plies, ply, &best - branches.data());
  }
}

Proof MateSearch::search(const Position& position, int plies, int ply, Limits limits) {
  const std::uint64_t nodesBefore = nodesLeft_;
  spend(1);
  const Proof proof = plies == 1 ? mateInOne(position) : searchBranches(position, plies, ply, limits);
  if (!proof.repeats)
    table_.store(position.boardKey(), position.hand(kAttacker), plies, proof, nodesBefore - nodesLeft_);
  return proof;
}

void MateSearch::claim(const Position& position, Move defence) {
  // Claims that are forgotten are made again when they are needed.
  if (claims_.size() == kMaxClaims) claims_.clear();
  claims_[position.key()] = defence;
}

Proof MateSearch::settle(const Position& position, int plies) {
  const Proof known = lookUp(position, plies, 0);
  return known.isSettled() ? known : search(position, plies, 0, {});
}

/// A claim says "no mate, provided that the position which is repeated has none", and the search takes it on trust
/// wherever it meets it. This follows the claims from the root. If every check stays among them or ends in a proven
/// escape, the defender can go on for ever. If it comes upon a mate, some claim was false.
bool MateSearch::confirmEscape(const Position& root) {
  std::unordered_set<std::uint64_t> seen{root.key()};
  std::vector<Position> pending{root};
  const auto visit = [&](const Position& next) {
    if (isKnownEscape(next)) return;
    if (seen.size() == kMaxClaims) throw BudgetSpent();
    if (seen.insert(next.key()).second) pending.push_back(next);
  };
  while (!pending.empty()) {
    spend(1);
    const Position position = pending.back();
    pending.pop_back();
    const Proof proof = settle(position, kAnyLength);
    if (proof.isMate()) return false;
    if (!proof.repeats) continue;
    if (position.turn() == kDefender) {
      visit(position.after(claims_.at(position.key())));
    } else {
      for (Move check : position.checks()) visit(position.after(check));
    }
  }
  return true;
}

Proof MateSearch::prove(const Position& position) {
  for (;;) {
    const Proof proof = settle(position, kAnyLength);
    if (!proof.repeats) return proof;
    if (confirmEscape(position)) {
      const Proof escape = Proof::escape(position.hand(kAttacker), kAnyLength);
      table_.store(position.boardKey(), escape.hand, kAnyLength, escape, claims_.size());
      return escape;
    }
    // The mate that was found stays in the table, so the same mistake is not made twice.
    claims_.clear();
  }
}

bool MateSearch::mates(const Position& position) { return prove(position).isMate(); }

bool MateSearch::isKnownEscape(const Position& position) const {
  const auto stored = table_.find(position.boardKey(), position.hand(kAttacker), kAnyLength);
  return stored && stored->isEscape();
}

bool MateSearch::matesWithin(const Position& position, int plies) {
  return plies >= 0 && settle(position, plies).isMate();
}

bool MateSearch::matesAvoiding(const Position& position, const Position& avoided) {
  MateSearch apart(nodesLeft_, kInnerTableEntries);
  apart.stopOn(stop_);
  const Hand hand = avoided.hand(kAttacker);
  apart.table_.store(avoided.boardKey(), hand, kAnyLength, Proof::escape(hand, kAnyLength), nodesLeft_);
  const bool found = apart.mates(position);
  nodesLeft_ = apart.nodesLeft_;
  return found;
}

std::optional<int> MateSearch::mateLength(const Position& position) {
  for (int plies = position.turn() == kAttacker ? 1 : 0; plies <= kShortMate; plies += 2) {
    if (matesWithin(position, plies)) return plies;
  }
  Proof proof = prove(position);
  if (!proof.isMate()) return std::nullopt;
  int plies = proof.plies;
  while (plies >= 2 && (proof = settle(position, plies - 2)).isMate()) plies = proof.plies;
  return plies;
}

/// A check that keeps to the length, or a defence that holds out for all of it.
Move MateSearch::bestMove(const Position& position, int plies) {
  const Moves moves = position.moves();
  const Side side = position.turn();
  const int asked = side == kAttacker ? plies - 1 : plies - 3;
  if (asked < 0) return *moves.begin();
  for (Move move : moves) {
    if (wins(side, lookUp(position.after(move), asked, 0))) return move;
  }
  return *std::ranges::find_if(moves, [&](Move move) { return wins(side, settle(position.after(move), asked)); });
}

std::vector<Move> MateSearch::mateLine(Position position, int plies) {
  std::vector<Move> line;
  for (; plies > 0; --plies) {
    line.push_back(bestMove(position, plies));
    position = position.after(line.back());
  }
  return line;
}

}  // namespace solvane::server

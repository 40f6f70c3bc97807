#pragma once

#include <deque>
#include <optional>
#include <stop_token>
#include <unordered_map>
#include <vector>

#include "solver/Branch.h"

namespace solvane::server {

/// Thrown by a search that has used up its nodes.
struct BudgetSpent {};
/// Thrown by a search that was asked to stop. Unlike a spent budget, it tells nothing about the position.
struct SearchStopped {};

/// Depth-first proof-number search. It keeps what it has learned from one question to the next, and all questions
/// draw on one budget. Searches share nothing, so each thread can run its own.
///
/// Every question is about a position with the attacker to move, or with the defender to move and in check. Every
/// interposition counts as a defence, futile or not.
class MateSearch {
 public:
  explicit MateSearch(std::uint64_t nodes, std::size_t tableEntries = ProofTable::kLargestEntries)
      : nodesLeft_(nodes), table_(tableEntries) {}

  void setBudget(std::uint64_t nodes) { nodesLeft_ = nodes; }
  /// From then on the search ends with `SearchStopped` as soon as a stop is asked of the token.
  void stopOn(std::stop_token stop) { stop_ = std::move(stop); }
  void spend(std::uint64_t nodes);

  /// Whether the attacker can force mate at all.
  bool mates(const Position& position);
  /// Whether it is already proven that there is no mate. Searches nothing.
  bool isKnownEscape(const Position& position) const;
  /// `plies` is odd with the attacker to move, and even with the defender.
  bool matesWithin(const Position& position, int plies);
  /// Whether there is a mate that never passes through `avoided`, a position with the attacker to move.
  bool matesAvoiding(const Position& position, const Position& avoided);
  /// The plies of the shortest mate against the longest defence; nothing when there is no mate.
  std::optional<int> mateLength(const Position& position);
  /// Such a line, for a position whose `mateLength` is `plies`.
  std::vector<Move> mateLine(Position position, int plies);

 private:
  /// A search of a position returns as soon as one of its proof numbers reaches its limit.
  struct Limits {
    std::uint32_t own = Proof::kInfinite;  ///< Of the number for the result that the side to move wants.
    std::uint32_t other = Proof::kInfinite;
  };

  Proof prove(const Position& position);
  Proof settle(const Position& position, int plies);
  Proof search(const Position& position, int plies, int ply, Limits limits);
  Proof searchBranches(const Position& position, int plies, int ply, Limits limits);
  Proof lookUp(const Position& position, int plies, int ply) const;
  void openBranches(const Position& position, int plies, int ply, std::size_t first);
  bool isOnPath(std::uint64_t key, int ply) const;
  void claim(const Position& position, Move defence);
  bool confirmEscape(const Position& root);
  Move bestMove(const Position& position, int plies);

  std::uint64_t nodesLeft_;
  std::stop_token stop_;
  ProofTable table_;
  // For each ply of the line under search. The deque grows without moving what the plies above refer to.
  std::vector<std::uint64_t> pathKeys_;
  std::deque<std::vector<Branch>> branches_;
  /// Positions whose escape counts on a repetition, with the defender's move where it is the defender's turn.
  std::unordered_map<std::uint64_t, Move> claims_;
};

}  // namespace solvane::server

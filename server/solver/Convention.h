#pragma once

#include <map>
#include <optional>
#include <span>
#include <vector>

#include "solver/MateSearch.h"

namespace solvane::server {

/// Whether the defender, who is in check, is mated as a composer counts: no move is left but, at most, to put pieces
/// in the way, each of which the checking piece takes with the same mate.
bool onlyFutileInterpositionsRemain(const Position& position);

/// Lengths and lines as composers count them. An interposition is futile, and no defence, when the checking piece
/// takes it and then mates just as soon without using it.
class Convention {
 public:
  explicit Convention(MateSearch& search) : search_(search) {}

  /// `plies` is odd with the attacker to move, and even with the defender.
  bool matesWithin(const Position& position, int plies);
  /// Whether the defender is mated within `plies`, this move included, or the move is futile.
  bool isAnsweredWithin(const Position& position, Move defence, int plies);
  /// The plies of the shortest mate; nothing when there is no mate.
  std::optional<int> mateLength(const Position& position);
  /// A line with the longest defence for a position whose `mateLength` is `plies`. Of several it takes one that leaves
  /// nothing in the attacker's hand, and then one that follows the hint.
  std::vector<Move> mateLine(const Position& position, int plies, std::span<const Move> hint = {});

 private:
  bool isFutile(const Position& position, Move defence, int plies);
  bool everyDefenceFails(const Position& position, int plies);
  /// Whether the mate takes exactly `plies`, this move included.
  bool lastsJust(const Position& position, Move move, int plies);
  std::vector<Move> bestMoves(const Position& position, int plies);

  MateSearch& search_;
  std::map<std::pair<std::uint64_t, int>, bool> known_;
};

}  // namespace solvane::server

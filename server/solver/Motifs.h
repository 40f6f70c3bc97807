#pragma once

#include <span>
#include <string>
#include <vector>

#include "solver/Position.h"

namespace solvane::server {

/// What one check of a solution does.
struct CheckMotifs {
  Piece piece;      ///< As it stood before the move.
  int choices = 0;  ///< The checks that there were to choose from, the two choices of promotion as one.
  bool captures = false;
  bool sacrifice = false;  ///< It takes nothing, and the reply takes it.
  bool discovered = false;
  bool doubleCheck = false;
  bool declinesPromotion = false;   ///< It could promote, and no variation does.
  bool avoidsPawnDropMate = false;  ///< A pawn drop would mate here, were that allowed.
  bool metByInterposition = false;
};

/// What makes a solution worth seeing, or hard to see.
struct Motifs {
  std::vector<CheckMotifs> checks;
  Piece matingPiece;
  /// The name of the final picture, such as "頭金"; empty when it has none.
  std::string mateName;

  int count(bool CheckMotifs::*motif) const;
  int plies() const { return 2 * static_cast<int>(checks.size()) - 1; }
};

/// The motifs of the first variation.
Motifs motifsOf(const Position& start, std::span<const std::vector<Move>> variations);

/// The pawn drop that the rules forbid here because it would mate.
std::optional<Move> forbiddenPawnMate(const Position& position);

/// 1 to 30. The length sets the range, and the choices and surprises on the way set the place in it.
int levelOf(const Position& start, const Motifs& motifs);

/// "三手詰".
std::string lengthName(int plies);
/// The length, then up to three motifs, the rarest first.
std::vector<std::string> tagsOf(const Motifs& motifs);

}  // namespace solvane::server

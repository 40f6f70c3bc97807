#pragma once

#include <functional>

#include "shell/board/BoardDesign.h"
#include "shell/board/PieceCode.h"

namespace solvane {

/// Whether a piece stands on that square of the board.
using Occupied = std::function<bool(int file, int rank)>;

/// The name of a rank inside its square of file 1, above the wood and beneath the pieces. A piece cannot cover it
/// whole, so it is left out for as long as one stands there. Its frame is the board design.
class EdgeRankName : public AppClip, public FollowsDesign {
 public:
  /// `squares` is where the board's 81 squares lie in the clip's parent.
  EdgeRankName(Seat seat, Rect squares, int rank, Occupied occupied);

  void followDesign() override;

 private:
  bool isHeldBack() const override;

  int rank_;
  Occupied occupied_;
};

/// Adds "rank_name1" to "rank_name9" to a board's art, which must lie beneath its pieces.
void addEdgeRankNames(Clip& board, Rect squares, const Occupied& occupied);

}  // namespace solvane

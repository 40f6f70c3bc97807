/*
 * Adds one clip for each rank, which draws the rank's name in the set design and counts as held
 * back while file 1 of that rank is occupied.
 */
#include "shell/board/EdgeRankNames.h"

#include "art/Boards.h"
#include "shell/Solvane.h"

namespace solvane {

EdgeRankName::EdgeRankName(Seat seat, Rect squares, int rank, Occupied occupied)
    : AppClip(seat, [squares, rank](Picture& picture, Rect,
                                    int design) { art::drawEdgeRankName(picture, squares, rank, design); }),
      rank_(rank),
      occupied_(std::move(occupied)) {
  passive = true;
}

void EdgeRankName::followDesign() { show(root().configDesignCode); }

bool EdgeRankName::isHeldBack() const { return occupied_(1, rank_); }

void addEdgeRankNames(Clip& board, Rect squares, const Occupied& occupied) {
  for (int rank = 1; rank <= kBoardSide; ++rank) {
    // Each clip keeps its own `Occupied`, so whatever that refers to must outlive the clips.
    board.add<EdgeRankName>({"rank_name" + std::to_string(rank), {}}, squares, rank, occupied);
  }
}

}  // namespace solvane

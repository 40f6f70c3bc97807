#include "harness/BoardLabels.h"
#include "harness/Cover.h"
#include "solving/BoardTest.h"
#include "solving/board/KomaAllMc.h"
#include "solving/board/SolvingLayout.h"

namespace solvane {
namespace {

/// File 1 holds pieces of both sides on ranks 1, 2, 3 and 7, and nothing on the others.
std::string piecesOnTheEdge() {
  return positionWith({{39, "5111"}, {19, "1111"}, {1, "1201"}, {2, "1311"}, {27, "1701"}});
}

/// A king on rank 4 of file 1, whose square is as wide as a piece gets.
std::string kingOnTheEdge() { return positionWith({{39, "1411"}, {40, "5901"}}); }

class InViewTest : public BoardTest {};

int paintOrderOf(const Clip& clip) {
  const auto& siblings = clip.parent()->children();
  return static_cast<int>(std::ranges::find(siblings, &clip, &std::unique_ptr<Clip>::get) - siblings.begin());
}

TEST_F(InViewTest, TheRanksAreNamedInsideTheEdgeSquaresThatNoPieceStandsOn) {
  login();
  const Clip& board = root().shogiban_mc.shogiban_design_mc;
  const Rect squares = kSolvingLayout.squares();
  for (const int design : {1, 2}) {
    // One board after the other, so that a name comes back once its piece has gone.
    for (const auto& [position, pieces] : {std::pair{piecesOnTheEdge(), 4}, {kingOnTheEdge(), 1}}) {
      SCOPED_TRACE(testing::Message() << "design " << design << ", " << pieces << " on file 1");
      root().configDesignCode = design;
      open({{"csv", position}});
      EXPECT_EQ(edgeRankLabelFaults(board, squares), "");
      const std::vector<Rect> labels = rankLabels(board);
      EXPECT_EQ(labels.size(), 9 - pieces) << "a square that holds a piece names no rank";
      for (const KomaAllMc& piece : root().kma) {
        if (!piece.isOnStage()) continue;
        EXPECT_FALSE(overlap(paintedBoxes(piece), labels)) << piece.name() << " stands beside a name";
        EXPECT_GT(paintOrderOf(piece), paintOrderOf(root().shogiban_mc)) << piece.name() << " stands beneath the board";
      }
      shot("board-edge-squares-" + std::to_string(design) + "-" + std::to_string(pieces));
    }
  }
}

}  // namespace
}  // namespace solvane

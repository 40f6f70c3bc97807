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

class InViewTest : public BoardTest {};

int paintOrderOf(const Clip& clip) {
  const auto& siblings = clip.parent()->children();
  return static_cast<int>(std::ranges::find(siblings, &clip, &std::unique_ptr<Clip>::get) - siblings.begin());
}

TEST_F(InViewTest, TheRanksAreNamedInsideTheEdgeSquaresBeneathTheirPieces) {
  login();
  for (const int design : {1, 2}) {
    SCOPED_TRACE(design);
    root().configDesignCode = design;
    open({{"csv", piecesOnTheEdge()}});
    const Clip& board = root().shogiban_mc.shogiban_design_mc;
    EXPECT_EQ(edgeRankLabelFaults(board, kSolvingLayout.squares()), "");
    const std::vector<Rect> labels = rankLabels(board);
    ASSERT_EQ(labels.size(), 9);
    int overNames = 0;
    for (const KomaAllMc& piece : root().kma) {
      if (!piece.isOnStage() || !overlap(paintedBoxes(piece), labels)) continue;
      ++overNames;
      EXPECT_GT(paintOrderOf(piece), paintOrderOf(root().shogiban_mc)) << piece.name() << " stands beneath a name";
    }
    EXPECT_EQ(overNames, 4) << "each piece of file 1 stands over the name of its rank";
    shot("board-edge-squares-" + std::to_string(design));
  }
}

}  // namespace
}  // namespace solvane

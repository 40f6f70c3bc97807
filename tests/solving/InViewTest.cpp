#include "harness/BoardLabels.h"
#include "harness/Cover.h"
#include "solving/BoardTest.h"
#include "solving/board/KomaAllMc.h"
#include "solving/board/SolvingLayout.h"

namespace solvane {
namespace {

/// Both kings and both sides' pawns fill the first file, so each of its squares holds a piece of its own.
std::string fullFirstFile() {
  std::map<int, std::string> codes{{39, "1911"}, {40, "1101"}};
  for (int rank = 2; rank <= 8; ++rank) codes[rank - 1] = "1" + std::to_string(rank) + (rank % 2 ? "11" : "01");
  return positionWith(codes);
}

class InViewTest : public BoardTest {
 protected:
  std::vector<Rect> piecesOnStage() {
    std::vector<Rect> boxes;
    for (const KomaAllMc& piece : root().kma) {
      if (piece.isOnStage()) std::ranges::copy(paintedBoxes(piece), std::back_inserter(boxes));
    }
    return boxes;
  }
};

TEST_F(InViewTest, TheNamesOfTheRanksStandClearOfTheBoardAndItsPieces) {
  login();
  for (const int design : {1, 2}) {
    root().configDesignCode = design;
    open({{"csv", fullFirstFile()}});
    const Clip& board = root().shogiban_mc.shogiban_design_mc;
    EXPECT_EQ(rankLabelFaults(board, kSolvingLayout.squares()), "");
    const std::vector<Rect> labels = rankLabels(board);
    ASSERT_EQ(labels.size(), 9);
    EXPECT_FALSE(overlap(piecesOnStage(), labels));
    shot("board-first-file-" + std::to_string(design));
  }
}

}  // namespace
}  // namespace solvane

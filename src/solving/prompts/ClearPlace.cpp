#include "solving/prompts/ClearPlace.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "shell/Solvane.h"
#include "solving/board/KomaAllMc.h"
#include "solving/board/SolvingLayout.h"
#include "solving/prompts/KomaArrowMc.h"

namespace solvane {
namespace {

bool shareArea(Rect a, Rect b) {
  return std::min(a.right(), b.right()) > std::max(a.x, b.x) && std::min(a.bottom(), b.bottom()) > std::max(a.y, b.y);
}

/// The pieces and arrows on the stage, each as the box that it is drawn in.
std::vector<Rect> inView(const Solvane& root) {
  std::vector<Rect> boxes;
  for (const KomaAllMc& piece : root.kma) {
    if (piece.isOnStage()) boxes.push_back(piece.drawnBounds());
  }
  for (const KomaArrowMc& arrow : root.arrow_mc) {
    if (arrow.isOnStage()) boxes.push_back(arrow.drawnBounds());
  }
  return boxes;
}

}  // namespace

double clearShift(const Solvane& root, Rect drawn) {
  const std::vector<Rect> boxes = inView(root);
  const Rect board = kSolvingLayout.squares();
  double bestShift = 0;
  long fewest = -1;
  // From the bottom of the ninth rank up, as long as the whole of it stays on the board.
  for (int rank = kBoardSide; board.y + rank * kSolvingLayout.pitch.y - drawn.h >= board.y - 0.5; --rank) {
    const double shift = board.y + rank * kSolvingLayout.pitch.y - drawn.bottom();
    const Rect place = drawn.moved(0, shift);
    const long hidden = std::ranges::count_if(boxes, [&](Rect box) { return shareArea(box, place); });
    if (fewest < 0 || hidden < fewest || (hidden == fewest && std::abs(shift) < std::abs(bestShift))) {
      fewest = hidden;
      bestShift = shift;
    }
  }
  return bestShift;
}

}  // namespace solvane

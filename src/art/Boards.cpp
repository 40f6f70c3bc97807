/*
 * Paints the board, its labels, the hand trays and the marks on squares. Sizes follow from the
 * rectangle that the caller passes, so the same code serves large and small boards. The board
 * functions turn that rectangle into a `Grid`, paint ground and lines with `drawGrid`, and then
 * add labels outside the squares, numbers above and rank names to the right. The ground covers
 * what lies beneath it, so the board must come before edge names, marks and pieces.
 */
#include "art/Boards.h"

#include <algorithm>
#include <array>
#include <string>

#include "stage/Picture.h"

namespace solvane::art {
namespace {

constexpr int kSide = 9;
constexpr std::array<std::string_view, kSide> kRankNames{"一", "二", "三", "四", "五", "六", "七", "八", "九"};
/// Between the frame and a label.
constexpr double kLabelGap = 2;
/// Between a rank's name and the lines of its square, when the name stands inside it.
constexpr double kCornerGap = 3;
constexpr double kLargestLabel = 12;
// The largest name with a gap on both sides takes 3 + 12 + 3 = 18, which must stay within the
// reach promised to other code.
static_assert(kCornerGap + kLargestLabel + kCornerGap <= kEdgeNameReach);

struct Surface {
  Paint ground;
  Color grid;
  Color tray;
};

constexpr Surface kKaya{{Color{0xEDCE92}, Color{0xE0B872}, Paint::Direction::Diagonal}, kGrid, Color{0xD9B46F}};
constexpr Surface kCeladon{{Color{0xD5E2DC}, Color{0xBCD0CB}, Paint::Direction::Diagonal}, kIndigo, Color{0xAFC5C1}};

// Any number other than 2 gets the first surface, so an unknown design still paints.
const Surface& surfaceOf(int design) { return design == 2 ? kCeladon : kKaya; }

// Divides a rectangle evenly into files and ranks. With 9 files in a width of 540, `dx` is 60 and
// crossing (3, 0) lies 180 left of the right edge. Neither count may be zero.
struct Grid {
  Rect squares;
  int files;
  int ranks;

  double dx() const { return squares.w / files; }
  double dy() const { return squares.h / ranks; }
  /// Counted from the upper right corner, as files and ranks are.
  Point crossing(int file, int rank) const { return {squares.right() - file * dx(), squares.y + rank * dy()}; }
};

void drawGrid(Picture& picture, const Grid& grid, const Surface& surface) {
  // Squares 64 wide get lines of 1; below about 38 the width stays at 0.6, so that the lines do
  // not vanish.
  const double line = std::max(0.6, grid.dx() / 64);
  picture.rect(grid.squares, surface.ground);
  // Thin rectangles paint several times faster than strokes.
  for (int file = 1; file < grid.files; ++file) {
    // Shifted by half its width to centre the line on the crossing. The loops leave out the outer
    // edges, which the frame draws.
    picture.rect({grid.crossing(file, 0).x - line / 2, grid.squares.y, line, grid.squares.h}, surface.grid);
  }
  for (int rank = 1; rank < grid.ranks; ++rank) {
    picture.rect({grid.squares.x, grid.crossing(0, rank).y - line / 2, grid.squares.w, line}, surface.grid);
  }
  // The negative inset widens the rectangle, so the thicker frame leans outwards instead of over
  // the edge squares.
  picture.outline(grid.squares.inset(-line), surface.grid, 0, 2 * line);
  for (const int file : {3, 6}) {
    for (const int rank : {3, 6}) {
      // Only crossings inside the grid get a dot: a corner of 5 files and 4 ranks has just the one
      // at (3, 3).
      if (file < grid.files && rank < grid.ranks) picture.circle(grid.crossing(file, rank), 3 * line, surface.grid);
    }
  }
}

// A quarter of the square's width, held between 9 and 12: a width of 40 gives 10, and from 48 on
// it stays 12.
double labelSize(const Grid& grid) { return std::clamp(grid.dx() / 4, 9.0, kLargestLabel); }

/// Both kinds of label in one size, so that the names of the ranks read as easily as the numbers of the files.
void drawFileNumbers(Picture& picture, const Grid& grid) {
  const double size = labelSize(grid);
  for (int file = 1; file <= grid.files; ++file) {
    // This crossing is the upper left corner of the file, so the text box runs right from it
    // across one square.
    const Point corner = grid.crossing(file, 0);
    picture.text(std::to_string(file), {corner.x, corner.y - size - kLabelGap, grid.dx(), size + 1},
                 kCaption.sized(size).centered());
  }
}

void drawRankNamesBeside(Picture& picture, const Grid& grid) {
  const TextStyle style = kCaption.sized(labelSize(grid)).centered();
  for (int rank = 1; rank <= grid.ranks; ++rank) {
    const Point corner = grid.crossing(0, rank - 1);
    picture.text(kRankNames[rank - 1], {corner.x + kLabelGap, corner.y, kLabelRoom - kLabelGap, grid.dy()}, style);
  }
}

}  // namespace

void drawBoard(Picture& picture, Rect squares, int design, RankNames ranks) {
  const Grid grid{squares, kSide, kSide};
  drawGrid(picture, grid, surfaceOf(design));
  drawFileNumbers(picture, grid);
  if (ranks == RankNames::Beside) drawRankNamesBeside(picture, grid);
}

/// As chess boards mark their edge squares: small enough to leave the middle of the square to its piece.
void drawEdgeRankName(Picture& picture, Rect squares, int rank, int design) {
  // Also keeps the index into the rank names in range.
  if (rank < 1 || rank > kSide) return;
  const Grid grid{squares, kSide, kSide};
  const double size = labelSize(grid);
  const Point corner = grid.crossing(0, rank - 1);
  // Sits in the upper right corner of the square on file 1, inside the board's right edge.
  const Rect box{corner.x - kCornerGap - size, corner.y + kCornerGap, size, size};
  picture.text(kRankNames[rank - 1], box, kCaption.sized(size).in(surfaceOf(design).grid).centered());
}

void drawBoardCorner(Picture& picture, Rect squares, int files, int ranks, int design) {
  // The limits avoid a division by zero and a rank without a name. The squares stretch to fill the
  // rectangle whatever the counts.
  const Grid grid{squares, std::clamp(files, 1, kSide), std::clamp(ranks, 1, kSide)};
  drawGrid(picture, grid, surfaceOf(design));
  drawFileNumbers(picture, grid);
  drawRankNamesBeside(picture, grid);
}

void drawHandTray(Picture& picture, Rect box, int design, std::string_view label) {
  const Surface& surface = surfaceOf(design);
  picture.rect(box, surface.tray, 6);
  // A third of the tray's height within limits: a height of 36 gives 12.
  const double size = std::clamp(box.h / 3, 11.0, 14.0);
  picture.text(label, {box.x + 7, box.y, 5 * size, box.h}, kStrong.sized(size).in(surface.grid));
}

void drawSelectedSquare(Picture& picture, Rect square) {
  // The faint fill lets what is already painted on the square show through.
  picture.rect(square, kVermilion.faded(0.22));
  picture.outline(square, kVermilion, 0, square.w / 24);
}

void drawReachableSquare(Picture& picture, Rect square) {
  picture.circle(square.center(), square.w * 0.13, kGreen.faded(0.7));
}

void drawCapturableSquare(Picture& picture, Rect square) {
  picture.rect(square, kGreen.faded(0.38));
  picture.outline(square, kGreen, 0, square.w / 24);
}

}  // namespace solvane::art

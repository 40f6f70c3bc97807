#pragma once

#include <string_view>

#include "art/Theme.h"

namespace solvane {
class Picture;
}

namespace solvane::art {

/// How far the labels of a board reach from its squares: the numbers of the files above them, and the names of the
/// ranks at their right where they stand beside the frame.
inline constexpr double kLabelRoom = 16;

/// How far in from the right of the squares the names of the ranks reach where they stand inside file 1.
inline constexpr double kEdgeNameReach = 18;

enum class RankNames {
  Beside,  ///< at the right of the frame, in `kLabelRoom`, in the style of the file numbers
  /// In the upper right corner of each square of file 1, in the colour of the grid: for a board that spans the stage
  /// and so has no room beside it. The board leaves them to `drawEdgeRankName`, since a piece cannot cover such a
  /// name whole, and a name must be left out while a piece stands on its square.
  InEdgeSquares
};

/// The wood and the grid of a board whose 81 squares fill `squares`, in design 1 or 2, with the numbers of its files
/// above it and the names of its ranks.
void drawBoard(Picture& picture, Rect squares, int design, RankNames ranks = RankNames::Beside);

/// The name of one rank inside its square of file 1, on a board whose 81 squares fill `squares`.
void drawEdgeRankName(Picture& picture, Rect squares, int rank, int design);

/// The upper right corner of a board in design 1 or 2, for a diagram: files 1 to `files` and ranks 1 to `ranks`, with
/// their labels.
void drawBoardCorner(Picture& picture, Rect squares, int files, int ranks, int design);

/// The stand of a hand, with a label such as "☗持駒" at its left end.
void drawHandTray(Picture& picture, Rect box, int design, std::string_view label = "☗持駒");

/// The selected or last square: a tint that leaves the piece readable.
void drawSelectedSquare(Picture& picture, Rect square);

/// An empty square that the selected piece can reach: a dot alone, so that a drop does not tint the whole board.
void drawReachableSquare(Picture& picture, Rect square);

/// A square where the selected piece can capture: a frame round the piece that stands there.
void drawCapturableSquare(Picture& picture, Rect square);

}  // namespace solvane::art

#pragma once

#include <string_view>

#include "art/Theme.h"

namespace solvane {
class Picture;
}

namespace solvane::art {

/// Files go above the board. Ranks go to its right, or, where there is no room beside it, into the strip along its
/// right edge that a piece standing in file 1 leaves free.
enum class BoardLabels { None, Beside, Edge };

/// The wood and the grid of a board whose 81 squares fill `squares`, in design 1 or 2.
void drawBoard(Picture& picture, Rect squares, int design, BoardLabels labels = BoardLabels::Beside);

/// The upper right corner of a board, for a diagram: files 1 to `files` and ranks 1 to `ranks`, with their labels.
void drawBoardCorner(Picture& picture, Rect squares, int files, int ranks, int design = 1);

/// The stand of a hand, with a label such as "☗持駒" at its left end.
void drawHandTray(Picture& picture, Rect box, int design, std::string_view label = "☗持駒");

/// The selected or last square: a tint that leaves the piece readable.
void drawSelectedSquare(Picture& picture, Rect square);

/// An empty square that the selected piece can reach: a dot alone, so that a drop does not tint the whole board.
void drawReachableSquare(Picture& picture, Rect square);

/// A square where the selected piece can capture: a frame round the piece that stands there.
void drawCapturableSquare(Picture& picture, Rect square);

}  // namespace solvane::art

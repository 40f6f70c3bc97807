#pragma once

#include <string_view>
#include <vector>

#include "stage/Geometry.h"

namespace solvane {
class Picture;
}

namespace solvane::help {

/// What a diagram says about the position it shows. The words go beneath its caption.
enum class Verdict {
  None,
  MateInOne,
  MateInThree,
  Check,
  Forced,  ///< A check that leads to mate, whatever the defence.
  Mate,
  NoMate,  ///< The defender gets away.
  Foul,    ///< The last move is against the rules.
};

/// The upper right corner of a board, after some moves from a position.
struct Diagram {
  /// Words such as "k21 +R33 G*": a piece (PLNSGRBK, capital for the attacker), then its square or "*" for the hand.
  std::string_view pieces;
  /// Move strings between blanks, the attacker's first. The last one is tinted.
  std::string_view moves;
  std::string_view caption;
  Verdict verdict = Verdict::None;
  /// The squares that the first of `pieces` can go to, between blanks. Such a diagram shows no hand.
  std::string_view reach;
  /// The square that the reader is asked to press: "22", or "0" and the kind of a piece in hand.
  std::string_view focus;
  /// The piece that the reader has picked, written as `focus` is. It is tinted as on the board.
  std::string_view selected;
  int files = 4;
  int ranks = 4;
};

/// How much room the diagram takes with squares of that size, labels and captions included.
double widthOf(const Diagram& diagram, double pitch);
double heightOf(const Diagram& diagram, double pitch);

/// Draws it at the top of `column`, in the middle, in board design 1 or 2. Gives the box of its focus, which is empty
/// without one.
Rect drawDiagram(Picture& picture, Rect column, const Diagram& diagram, double pitch, int design);

}  // namespace solvane::help

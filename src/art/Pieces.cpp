/*
 * Draws shogi pieces from a frame number that holds the design, the side and the face together.
 * `drawPiece` takes the number apart by remainders, then paints the body and the character upright
 * and turns both for the defender. The tile and the mascot reuse the same body, always in boxwood.
 */
#include "art/Pieces.h"

#include <array>

#include "stage/Picture.h"

namespace solvane::art {
namespace {

/// By display kind, plus 10 when promoted.
constexpr std::array<std::string_view, 20> kFaces{"", "歩", "香", "桂", "銀", "金", "飛", "角", "玉", "王",
                                                  "", "と", "杏", "圭", "全", "",   "龍", "馬", "",   ""};
/// Pawns are cut smaller than kings.
constexpr std::array<double, 10> kSizes{0, 0.92, 0.93, 0.95, 0.97, 0.97, 1, 1, 1.02, 1.02};

struct Material {
  Paint face;
  Color edge;
  Color ink;
  Color promotedInk;
};

constexpr Material kBoxwood{{Color{0xFDF3D4}, Color{0xF2D99F}}, Color{0x8C6B35}, kInk, kVermilion};
constexpr Material kBlackLacquer{{Color{0x45403A}, Color{0x1E1B18}}, Color{0x12100E}, Color{0xF6E3B0}, Color{0xFF9580}};
constexpr Material kIvory{{Color{0xFFFFFF}, Color{0xF1EDE2}}, kIndigo, kIndigo, kVermilion};

// The corners are fractions of the size, measured from the centre: at size 50 the tip is 22 above
// it and the base is 38.5 wide.
Path outlineOf(Point center, double size) {
  const auto at = [&](double x, double y) { return center + Point{x, y} * size; };
  return Path::polygon({at(0, -0.44), at(0.29, -0.33), at(0.385, 0.43), at(-0.385, 0.43), at(-0.29, -0.33)});
}

void drawBody(Picture& picture, Point center, double size, const Material& material, bool turned) {
  // The shadow is painted first and lies 0.03 of the size below the piece. For a piece that will
  // be turned it is put above, so that it ends up below after the turn.
  picture.fill(outlineOf(center + Point{0, (turned ? -0.03 : 0.03) * size}, size), kGrid.faded(0.35));
  picture.fill(outlineOf(center, size), material.face);
  picture.stroke(outlineOf(center, size), material.edge, size / 54);
}

void drawCharacter(Picture& picture, Point center, double size, std::string_view character, Color ink) {
  // Set a little below the centre, as the body narrows towards its tip.
  picture.text(character, Rect::around(center + Point{0, 0.05 * size}, 0.76 * size, 0.76 * size),
               kTitle.sized(0.56 * size).in(ink).centered().shrunk());
}

}  // namespace

void drawPiece(Picture& picture, Rect square, int frame) {
  // Keeps numbers outside the two designs away from the array lookups below.
  if (frame < 1 || frame >= 2 * kSecondDesignFrames) return;
  const int face = frame % kDefenderFrames;
  // Some numbers have no face, such as a promoted gold or king, and leave the square empty.
  if (kFaces[face].empty()) return;
  const bool defender = frame % kSecondDesignFrames >= kDefenderFrames;
  // In the first design both sides are boxwood; only the second tells them apart by material.
  const Material& material = frame < kSecondDesignFrames ? kBoxwood : defender ? kBlackLacquer : kIvory;
  // The remainder drops the promotion, so と keeps the 0.92 of 歩.
  const double size = square.w * kSizes[face % kPromotedFrames];

  // Gathered in one picture so that body and character turn together about the centre of the
  // square.
  Picture piece;
  drawBody(piece, square.center(), size, material, defender);
  drawCharacter(piece, square.center(), size, kFaces[face],
                face > kPromotedFrames ? material.promotedInk : material.ink);
  picture.place(piece, defender ? Transform::turnAbout(square.center(), 180) : Transform{});
}

void drawTile(Picture& picture, Rect square, std::string_view character, Color ink) {
  drawBody(picture, square.center(), square.w, kBoxwood, false);
  drawCharacter(picture, square.center(), square.w, character, ink);
}

void drawMascot(Picture& picture, Rect square) {
  const Point center = square.center();
  const double size = square.w;
  drawBody(picture, center, size, kBoxwood, false);
  // The sign mirrors the eye and the cheek about the middle.
  for (const double side : {-1.0, 1.0}) {
    picture.circle(center + Point{0.125 * side, 0} * size, 0.048 * size, kInk);
    picture.circle(center + Point{0.225 * side, 0.13} * size, 0.055 * size, kVermilion.faded(0.3));
  }
  // From 35 to 145 degrees the arc passes through the bottom, which makes the mouth a smile.
  picture.stroke(Path().arc(center + Point{0, 0.09} * size, 0.13 * size, 35, 145), kInk, 0.04 * size);
}

}  // namespace solvane::art

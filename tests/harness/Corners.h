#pragma once

#include <array>

#include "stage/Geometry.h"

namespace solvane {

/// Points just inside the four corners of a square, clockwise from the upper left: a board whose taps are read by
/// another grid than the one its pieces stand on sends some of them to a neighbour.
inline std::array<Point, 4> cornersOf(Rect square) {
  constexpr double kInside = 3;
  const Rect inner = square.inset(kInside);
  return {
      Point{inner.x, inner.y}, {inner.right(), inner.y}, {inner.right(), inner.bottom()}, {inner.x, inner.bottom()}};
}

}  // namespace solvane

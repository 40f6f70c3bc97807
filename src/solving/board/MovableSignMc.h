#pragma once

#include "art/Boards.h"
#include "stage/Clip.h"
#include "stage/Picture.h"

namespace solvane {

/// One square of the solving board, which tells whether the selected piece can go there.
class MovableSignMc : public Clip {
 public:
  enum Frame { Neutral = 1, Reachable = 2, Unreachable = 3 };

  explicit MovableSignMc(Seat seat) : Clip(seat, draw) {}

 private:
  static void draw(Picture& picture, Rect square, int frame) {
    picture.touchArea(square);
    if (frame == Reachable) art::drawReachableSquare(picture, square);
  }
};

}  // namespace solvane

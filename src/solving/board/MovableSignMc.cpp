/*
 * Gives the square a touch area in each frame, but a mark just in the Reachable one.
 */
#include "solving/board/MovableSignMc.h"

#include "art/Boards.h"
#include "shell/Solvane.h"
#include "stage/Picture.h"

namespace solvane {

MovableSignMc::MovableSignMc(Seat seat) : Clip(seat) {
  // The name holds 10 * file + rank: "ms76" gives file 7, rank 6.
  setArt([&root = rootOf(seat.parent), xy = numberInName()](Picture& picture, Rect square, int frame) {
    picture.touchArea(square);
    if (frame != Reachable) return;
    // A piece would hide the dot.
    root.isExistAnyKoma(xy / 10, xy % 10) ? art::drawCapturableSquare(picture, square)
                                          : art::drawReachableSquare(picture, square);
  });
}

}  // namespace solvane

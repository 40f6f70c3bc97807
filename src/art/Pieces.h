#pragma once

#include <string_view>

#include "art/Theme.h"

namespace solvane {
class Picture;
}

namespace solvane::art {

// A piece frame is its display kind (1 to 9) plus these.
inline constexpr int kPromotedFrames = 10;
inline constexpr int kDefenderFrames = 20;
inline constexpr int kSecondDesignFrames = 40;

/// The piece of that frame in a square of any size; nothing for a frame that is no piece.
void drawPiece(Picture& picture, Rect square, int frame);

/// A piece-shaped tile with any character on it, as an emblem.
void drawTile(Picture& picture, Rect square, std::string_view character, Color ink = kInk);

/// The app's mascot: a tile with a face.
void drawMascot(Picture& picture, Rect square);

}  // namespace solvane::art

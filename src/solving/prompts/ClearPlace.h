#pragma once

#include "stage/Geometry.h"

namespace solvane {

class Solvane;

/// How far down to move a notice or panel, drawn at `drawn` on the stage, so that it lies over whole ranks of the
/// solving board and hides as few of its pieces and arrows as it can: none where the board leaves room. Of equal places
/// it takes the nearest. It never reaches the hand, which lies below the board.
double clearShift(const Solvane& root, Rect drawn);

}  // namespace solvane

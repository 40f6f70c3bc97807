/*
 * Places the notice by the half the move went to, shifts it by `clearShift`, then plays it.
 */
#include "solving/prompts/MoveUnCollectMc.h"

#include "shell/common/Screen.h"
#include "solving/prompts/ClearPlace.h"

namespace solvane {

void MoveUnCollectMc::display(bool upperHalf) {
  const double drawnY = SolvaneConst::ALERT_Y + (upperHalf ? kLowShift : 0);
  y = drawnY + clearShift(rootOf(*this), {x, drawnY, box().w, box().h});
  play(kStartFrame);
}

}  // namespace solvane

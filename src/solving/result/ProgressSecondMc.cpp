/*
 * Sets text and height before playing; the shift is counted from kBox.y, so repeated runs do not
 * add up.
 */
#include "solving/result/ProgressSecondMc.h"

#include "shell/common/Screen.h"
#include "solving/prompts/ClearPlace.h"

namespace solvane {

void ProgressSecondMc::display(std::string_view seconds) {
  secondTxt.setText(seconds);
  y = kBox.y + clearShift(rootOf(*this), kBox);
  play(kStartFrame);
}

}  // namespace solvane

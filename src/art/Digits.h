#pragma once

#include "stage/Clip.h"
#include "stage/Style.h"

namespace solvane::art {

/// Shows the digit d on frame `zeroFrame` + d, and nothing on any other frame. It starts blank.
class DigitClip : public Clip {
 public:
  DigitClip(Seat seat, const TextStyle& style, int zeroFrame);

  void showDigit(int digit) { show(zeroFrame_ + digit); }
  void showBlank() { show(zeroFrame_ + 10); }

 private:
  int zeroFrame_;
};

}  // namespace solvane::art

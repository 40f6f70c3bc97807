#pragma once

#include "art/Digits.h"

namespace solvane {

/// One digit of a counter: d on frame d + 1, blank on frame 11.
class NumberUnitMc : public art::DigitClip {
 public:
  NumberUnitMc(Seat seat, const TextStyle& style) : DigitClip(seat, style, 1) {}

  void display(int digit) { showDigit(digit); }
  void unDisplay() { showBlank(); }
};

/// The zero frame of the other numbering, which the new-work badge and the festival start use.
inline constexpr int kBadgeZeroFrame = 2;

}  // namespace solvane

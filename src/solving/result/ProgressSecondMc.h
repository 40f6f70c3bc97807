#pragma once

#include <string_view>

#include "art/Effects.h"
#include "art/Theme.h"
#include "stage/TextField.h"

namespace solvane {

/// Reads out the time of a finished festival run.
class ProgressSecondMc : public art::PassingEffect {
 public:
  /// Where it is drawn, level with the hand, before it moves up clear of it.
  static constexpr Rect kBox{110, 650, 260, 44};

  explicit ProgressSecondMc(Seat seat)
      : PassingEffect(seat, art::notice("", art::Icon::Clock), Motion::Fade, kLastFrame),
        secondTxt(body()
                      .add<TextField>({"secondTxt", box().inset(48, 0)}, art::kFigure.in(art::kWhite))
                      .affix("タイム ", " 秒")) {}

  TextField& secondTxt;

  /// Over empty ranks of the last position, clear of the hand.
  void display(std::string_view seconds);

 private:
  static constexpr int kLastFrame = 36;
};

}  // namespace solvane

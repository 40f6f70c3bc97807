#pragma once

#include "art/Effects.h"
#include "art/Theme.h"
#include "stage/TextField.h"

namespace solvane {

/// Reads out the time of a finished festival run.
class ProgressSecondMc : public art::PassingEffect {
 public:
  explicit ProgressSecondMc(Seat seat)
      : PassingEffect(seat, art::notice("", art::Icon::Clock), Motion::Fade, kLastFrame),
        secondTxt(body()
                      .add<TextField>({"secondTxt", box().inset(48, 0)}, art::kFigure.in(art::kWhite))
                      .affix("タイム ", " 秒")) {}

  TextField& secondTxt;

  void display(std::string_view seconds) {
    secondTxt.setText(seconds);
    play(kStartFrame);
  }

 private:
  static constexpr int kLastFrame = 36;
};

}  // namespace solvane

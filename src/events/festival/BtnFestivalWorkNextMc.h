#pragma once

#include "art/Button.h"

namespace solvane {

/// Stands below the solver's hand between two works of a run, in the band that the news line leaves while a work is
/// solved, so that the last position and its hand stay in view.
class BtnFestivalWorkNextMc : public art::Button {
 public:
  /// Its place while it is hidden, off the stage; as wide as the stage leaves it where it is shown.
  static constexpr Rect kBox{550, 690.5, 112, 34};

  explicit BtnFestivalWorkNextMc(Seat seat);

  void display() { x = kShownX; }
  void unDisplay() { x = kBox.x; }

 private:
  static constexpr double kShownX = 360;
  static_assert(kShownX + kBox.w <= kStageRect.w - 8);
};

}  // namespace solvane

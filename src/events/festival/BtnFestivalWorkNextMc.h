#pragma once

#include "art/Button.h"

namespace solvane {

/// Stands over the board between two works of a run.
class BtnFestivalWorkNextMc : public art::Button {
 public:
  /// Its place while it is hidden, off the stage.
  static constexpr Rect kBox{550, 88, 116, 44};

  explicit BtnFestivalWorkNextMc(Seat seat);

  void display() { x = kShownX; }
  void unDisplay() { x = kBox.x; }

 private:
  static constexpr double kShownX = 360;
};

}  // namespace solvane

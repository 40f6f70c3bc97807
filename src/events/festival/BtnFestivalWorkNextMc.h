#pragma once

#include "art/Button.h"

namespace solvane {

/// Stands over the board between two works of a run.
class BtnFestivalWorkNextMc : public art::Button {
 public:
  /// Its place while it is hidden, off the stage. It is level with the hand, which a mate has emptied.
  static constexpr Rect kBox{550, 640, 114, 44};

  explicit BtnFestivalWorkNextMc(Seat seat);

  void display() { x = kShownX; }
  void unDisplay() { x = kBox.x; }

 private:
  static constexpr double kShownX = 360;
};

}  // namespace solvane

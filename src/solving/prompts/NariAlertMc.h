#pragma once

#include "shell/common/Screen.h"

namespace solvane {

/// Asks whether the piece that has just moved promotes. The board takes no other tap until it is answered.
class NariAlertMc : public AppClip {
 public:
  explicit NariAlertMc(Seat seat);

  bool displayFlg = false;

  /// Stands clear of the move: low when its target is in the upper half of the board.
  void display(bool upperHalf);
  void unDisplay();

 private:
  Clip& promotedFace_;
  Clip& plainFace_;
};

}  // namespace solvane

#pragma once

#include "shell/board/PromotionPrompt.h"

namespace solvane {

/// The promotion prompt of the solving board.
class NariAlertMc : public PromotionPrompt {
 public:
  explicit NariAlertMc(Seat seat);

  /// Stands clear of the move: low when its target is in the upper half of the board.
  void display(bool upperHalf);
};

}  // namespace solvane

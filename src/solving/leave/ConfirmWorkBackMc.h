#pragma once

#include "shell/common/ConfirmDialog.h"

namespace solvane {

/// Asks before the solver leaves a work, and tells what leaving costs.
class ConfirmWorkBackMc : public ConfirmDialog {
 public:
  explicit ConfirmWorkBackMc(Seat seat);

  void display() override;
  void onYes() override;
};

}  // namespace solvane

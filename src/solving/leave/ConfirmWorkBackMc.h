#pragma once

#include "shell/common/ConfirmDialog.h"

namespace solvane {

/// Asks before the solver leaves a work.
class ConfirmWorkBackMc : public ConfirmDialog {
 public:
  explicit ConfirmWorkBackMc(Seat seat);

  void onYes() override;
};

}  // namespace solvane

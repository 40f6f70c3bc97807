#pragma once

#include "shell/common/Screen.h"

namespace solvane {

/// Tells a newcomer the way from an empty board to a published work.
class CreateTutorialMc : public Popup {
 public:
  explicit CreateTutorialMc(Seat seat);
};

}  // namespace solvane

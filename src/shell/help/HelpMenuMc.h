#pragma once

#include "shell/common/HeaderMenu.h"

namespace solvane {

// OUTLINE: what other screens call. Not built yet.
class HelpMenuMc : public HeaderMenu {
 public:
  explicit HelpMenuMc(Seat seat) : HeaderMenu(seat, "") {}
};

}  // namespace solvane

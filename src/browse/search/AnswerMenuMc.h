#pragma once

#include "shell/common/HeaderMenu.h"

namespace solvane {

// OUTLINE: what other screens call. Not built yet.
class AnswerMenuMc : public HeaderMenu {
 public:
  explicit AnswerMenuMc(Seat seat) : HeaderMenu(seat, "") {}
};

}  // namespace solvane

#pragma once

#include "shell/common/Screen.h"

namespace solvane {

// OUTLINE: what other screens call. Not built yet.
class ColosseumPageMc : public Screen {
 public:
  using Screen::Screen;

  void display() {}
  void unDisplay() {}
};

}  // namespace solvane

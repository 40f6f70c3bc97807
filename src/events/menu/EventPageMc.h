#pragma once

#include "shell/common/Screen.h"

namespace solvane {

// OUTLINE: what other screens call. Not built yet.
class EventPageMc : public Screen {
 public:
  using Screen::Screen;

  void display() {}
  void unDisplay() {}
  void onBtnClose() {}
};

}  // namespace solvane

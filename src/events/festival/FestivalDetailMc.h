#pragma once

#include "shell/common/Screen.h"

namespace solvane {

// OUTLINE: what other screens call. Not built yet.
class FestivalDetailMc : public Screen {
 public:
  using Screen::Screen;

  int festivalId = 0;
  int page = 1;
  void display(int /*festivalId*/, int /*page*/) {}
  void unDisplay() {}
  void doPlay() {}
};

}  // namespace solvane

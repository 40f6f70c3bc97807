#pragma once

#include "shell/common/Screen.h"

namespace solvane {

// OUTLINE: what other screens call. Not built yet.
class CreateMc : public Screen {
 public:
  using Screen::Screen;

  bool loadingFlg = false;
  void display() {}
  void displayCreateListInit() {}
  void unDisplay() {}
  void onBtnBackClick() {}
};

}  // namespace solvane

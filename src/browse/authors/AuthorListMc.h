#pragma once

#include "shell/common/Screen.h"

namespace solvane {

// OUTLINE: what other screens call. Not built yet.
class AuthorListMc : public Screen {
 public:
  using Screen::Screen;

  void changeCode(int) {}
  void displayList() {}
  void unDisplay() {}
};

}  // namespace solvane

#pragma once

#include "shell/common/Screen.h"

namespace solvane {

// OUTLINE: what other screens call. Not built yet.
class AuthorDetailMc : public Screen {
 public:
  using Screen::Screen;

  void displayByAuthorCode(int) {}
  void unDisplay() {}
};

}  // namespace solvane

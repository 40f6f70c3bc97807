#pragma once

#include "shell/common/PageCache.h"
#include "shell/common/Screen.h"

namespace solvane {

// OUTLINE: what other screens call. Not built yet.
class MvpPlayerListMc : public Screen {
 public:
  using Screen::Screen;

  PageCache<FormVars> list;
  void displayList() {}
  void unDisplay() {}
};

}  // namespace solvane

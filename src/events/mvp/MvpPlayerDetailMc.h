#pragma once

#include "shell/common/PageCache.h"
#include "shell/common/Screen.h"

namespace solvane {

// OUTLINE: what other screens call. Not built yet.
class MvpPlayerDetailMc : public Screen {
 public:
  using Screen::Screen;

  PageCache<FormVars> list;
  void unDisplay() {}
};

}  // namespace solvane

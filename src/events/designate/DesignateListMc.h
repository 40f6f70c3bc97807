#pragma once

#include "shell/common/PageCache.h"
#include "shell/common/Screen.h"

namespace solvane {

// OUTLINE: what other screens call. Not built yet.
class DesignateListMc : public Screen {
 public:
  using Screen::Screen;

  PageCache<FormVars> designate_list;
  void display() {}
  void unDisplay() {}
};

}  // namespace solvane

#pragma once

#include "shell/common/PageCache.h"
#include "shell/common/Screen.h"

namespace solvane {

// OUTLINE: what other screens call. Not built yet.
class SettingTagWindow : public Screen {
 public:
  using Screen::Screen;

  PageCache<FormVars> tagFreData, tagNumberData, tagMojiData;
  void unDisplay() {}
};

}  // namespace solvane

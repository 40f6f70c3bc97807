#pragma once

#include "shell/common/Screen.h"

namespace solvane {

// OUTLINE: what other screens call. Not built yet.
class TutorialMc : public AppClip {
 public:
  using AppClip::AppClip;

  enum Frame { Hidden = 1, FirstPage = 2 };
  void addListener() {}
};

}  // namespace solvane

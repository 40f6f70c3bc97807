#pragma once

#include "shell/common/Screen.h"

namespace solvane {

// OUTLINE: what other screens call. Not built yet.
class CollectMc : public AppClip {
 public:
  using AppClip::AppClip;

  bool loadingFlg = false;
  void unDisplay() {}
};

}  // namespace solvane

#pragma once

#include "shell/common/Screen.h"

namespace solvane {

// OUTLINE: what other screens call. Not built yet.
class BtnFestivalWorkNextMc : public AppClip {
 public:
  using AppClip::AppClip;

  void display() {}
  void unDisplay() {}
};

}  // namespace solvane

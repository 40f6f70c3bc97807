#pragma once

#include "shell/common/Screen.h"

namespace solvane {

// OUTLINE: what other screens call. Not built yet.
class DescriptionMc : public Screen {
 public:
  using Screen::Screen;

  void display(const std::string& /*author*/, const std::string& /*admin*/, int /*goodCount*/, int /*requestCount*/,
               bool /*authorFlg*/, bool /*goodFlg*/, bool /*requestFlg*/, int /*workId*/) {}
  void unDisplay() {}
};

}  // namespace solvane

#pragma once

#include "shell/common/Screen.h"

namespace solvane {

// OUTLINE: what other screens call. Not built yet.
class PlayAnswerMc : public Screen {
 public:
  using Screen::Screen;

  void displayByWork(const std::string& /*csv*/, const std::string& /*playCsv*/, int /*workId*/) {}
  void unDisplay() {}
};

}  // namespace solvane

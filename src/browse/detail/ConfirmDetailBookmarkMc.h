#pragma once

#include "shell/common/Screen.h"

namespace solvane {

// OUTLINE: what other screens call. Not built yet.
class ConfirmDetailBookmarkMc : public Popup {
 public:
  using Popup::Popup;
};

}  // namespace solvane

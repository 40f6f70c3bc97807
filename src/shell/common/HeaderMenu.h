#pragma once

#include "shell/common/Screen.h"

namespace solvane {

/// One of the three menus that the header's icons open over the current screen. It brings its backing, its title and
/// its close button on every frame but the first. The web views that it would lie under make way while it shows, and
/// come back when it closes.
class HeaderMenu : public Popup {
 public:
  HeaderMenu(Seat seat, std::string title, Painter content = {});

  void onHeadClose() { unDisplay(); }
};

}  // namespace solvane

#pragma once

#include "shell/common/Screen.h"

namespace solvane {

/// One of the three menus that the header's icons open over the current screen. It brings its backing, its title and
/// its close button on every frame but the first.
class HeaderMenu : public Popup {
 public:
  HeaderMenu(Seat seat, std::string title, Painter content = {});

  /// Also takes the two web views away, the home screen's information page and the strip after a solve, which would
  /// lie over the menu.
  void display() override;
  void onHeadClose() { unDisplay(); }
};

}  // namespace solvane

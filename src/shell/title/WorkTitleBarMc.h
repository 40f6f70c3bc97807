#pragma once

#include "shell/common/Screen.h"
#include "stage/TextField.h"

namespace solvane {

/// The lamp of the light assist. It holds no button while it is unavailable.
class UnderLightMc : public AppClip {
 public:
  enum Frame { Off = 1, On = 2, Unavailable = 3 };

  explicit UnderLightMc(Seat seat);

  void onLight();
};

/// Takes the title bar's place while a work is on the board, with a logo and a quit button of its own.
class WorkTitleBarMc : public AppClip {
 public:
  explicit WorkTitleBarMc(Seat seat);

  TextField& workIdTxt;
  TextField& lvTxt;
  TextField& titleTxt;
  UnderLightMc& under_light_mc;

  void onGameClose();
  void onLogo();
};

}  // namespace solvane

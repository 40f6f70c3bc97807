#pragma once

#include "shell/common/Screen.h"
#include "stage/TextField.h"

namespace solvane {

/// The current screen's title with its back, close and reload buttons.
class TitleBarMc : public AppClip {
 public:
  enum Frame {
    Untitled = 1,
    Plain = 2,
    AuthorWorks = 3,
    DesignateWorks = 4,
    Event = 5,
    PrizeWorks = 6,
    LevelOrder = 7,
    Creation = 8,
  };

  explicit TitleBarMc(Seat seat);

  TextField& titleTxt;
  /// Only the work list can be reloaded: it makes this visible while it is shown.
  Clip& btn_update_mc;
  Clip& alert_reload_mc;
  Clip& alert_research_mc;

  void onBack();
  void onBackPrize();
  void onBtnClose();
  void onUpdate();
};

}  // namespace solvane

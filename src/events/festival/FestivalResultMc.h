#pragma once

#include "shell/common/NumberUnitMc.h"
#include "stage/TextField.h"

namespace solvane {

/// How the user's run of a festival stands.
class FestivalResultMc : public Clip {
 public:
  enum Frame { Running = 1, Cleared = 2, NotStarted = 3 };

  explicit FestivalResultMc(Seat seat);

  /// The number of works solved so far.
  NumberUnitMc& unit_mc;
  TextField& cleartimeTxt;
  TextField& besttimeTxt;
  TextField& cleardateTxt;

  void tellProgress(int progress, int workCount);

 private:
  void draw(Picture& picture, Rect area, int frame) const;
  void drawSteps(Picture& picture) const;

  int solved_ = 0;
  int workCount_ = 0;
};

}  // namespace solvane

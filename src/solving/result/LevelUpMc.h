#pragma once

#include "shell/common/Screen.h"

namespace solvane {

/// The result panel's notice: a line beneath the figures or, while the report has failed, a plate over them.
class LevelUpMc : public AppClip {
 public:
  enum Frame {
    Nothing = 1,
    LevelUp = 2,
    NoRanks = 3,
    NoTimeRank = 4,
    RatingSent = 5,
    RatingSentWarmly = 6,
    ReportFailed = 7,
    Resending = 8,
  };

  explicit LevelUpMc(Seat seat);

  /// The next tap sends the answer report again.
  void addListener();
  void removeListener() { onClick(nullptr); }
};

}  // namespace solvane

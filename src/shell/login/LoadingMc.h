#pragma once

#include "stage/Clip.h"

namespace solvane {

/// A loading indicator at the right end of the toast band, drawn within its box. It is idle on frame 1.
class LoadingMc : public Clip {
 public:
  /// Both are played: the first goes round until it is stopped, the second ends by itself.
  enum Frame { Running = 2, Failed = 15 };

  /// `label` stands beside the spinner.
  LoadingMc(Seat seat, std::string label);
};

}  // namespace solvane

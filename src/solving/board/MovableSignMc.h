#pragma once

#include "stage/Clip.h"

namespace solvane {

/// One square of the solving board, named "ms" + file + rank. It tells whether the selected piece can go there.
class MovableSignMc : public Clip {
 public:
  enum Frame { Neutral = 1, Reachable = 2, Unreachable = 3 };

  explicit MovableSignMc(Seat seat);
};

}  // namespace solvane

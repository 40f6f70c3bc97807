#pragma once

#include "stage/Clip.h"

namespace solvane {

/// Sparks that fly from a piece as it promotes or mates. It comes to rest on a blank frame.
class EffectNariMc : public Clip {
 public:
  explicit EffectNariMc(Seat seat);

  void effectPlay(const Clip& piece);
};

}  // namespace solvane

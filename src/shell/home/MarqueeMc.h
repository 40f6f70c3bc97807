#pragma once

#include "stage/TextField.h"

namespace solvane {

/// The news line, which runs to the left for as long as the app does.
class MarqueeMc : public Clip {
 public:
  explicit MarqueeMc(Seat seat);

  TextField& marqueeTxt;
};

}  // namespace solvane

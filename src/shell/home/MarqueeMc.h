#pragma once

#include "stage/TextField.h"

namespace solvane {

/// The news line, which runs to the left for as long as the app does.
class MarqueeMc : public Clip {
 public:
  /// Its place, a little below the top of its bar; the text is drawn over the whole bar.
  static constexpr Rect kHome{0, 700.15, 480, 24.85};

  explicit MarqueeMc(Seat seat);

  TextField& marqueeTxt;
};

}  // namespace solvane

#pragma once

#include "shell/common/Screen.h"

namespace solvane {

/// Leads to the server's coin pages. Its origin must lie at the stage's. It is closed whenever its holder opens.
class CoinWindowMc : public Popup {
 public:
  explicit CoinWindowMc(Seat seat);
};

}  // namespace solvane

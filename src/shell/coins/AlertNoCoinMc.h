#pragma once

#include "shell/common/Screen.h"

namespace solvane {

class CoinWindowMc;

/// Says that the coins do not suffice, and stays until it is closed.
class AlertNoCoinMc : public Popup {
 public:
  explicit AlertNoCoinMc(Seat seat);

  CoinWindowMc& coin_window_mc;

  void onGetCoinRoot();

 private:
  CoinWindowMc& addControls();
};

}  // namespace solvane

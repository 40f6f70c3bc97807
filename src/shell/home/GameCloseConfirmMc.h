/*
 * Asks whether to end the app, and quits through the device on a yes.
 */
#pragma once

#include "shell/common/ConfirmDialog.h"

namespace solvane {

class GameCloseConfirmMc : public ConfirmDialog {
 public:
  explicit GameCloseConfirmMc(Seat seat)
      : ConfirmDialog(seat, {"終了の確認", "Solvane を終了しますか？", "終了する", "続ける"}) {}

  void onYes() override { device().quit(); }
};

}  // namespace solvane

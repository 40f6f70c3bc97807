#pragma once

#include "shell/OrvoConnector.h"
#include "shell/common/ConfirmDialog.h"

namespace solvane {

/// Asks before coins are spent on the light assist, and buys it.
class ConfirmLightMc : public ConfirmDialog {
 public:
  explicit ConfirmLightMc(Seat seat);

  void onYes() override;
  void exeLight();

 private:
  void onCompleteExeLight(const FormVars& reply);

  OrvoConnector loader{*this};
};

}  // namespace solvane

#pragma once

#include "shell/OrvoConnector.h"
#include "shell/common/ConfirmDialog.h"
#include "shell/common/NumberUnitMc.h"

namespace solvane {

class CreateMc;

/// Sells one more slot for an unsent creation.
class ConfirmCreateUpMc : public ConfirmDialog {
 public:
  /// The most that three digits can show.
  static constexpr int kMostSlots = 999;

  ConfirmCreateUpMc(Seat seat, CreateMc& screen);

  /// The digits of the two counts, from the ones up.
  Numbered<NumberUnitMc> su;
  Numbered<NumberUnitMc> au;

  int ableCount = 0;
  int nosendCount = 0;
  bool loadingFlg = false;

  using ConfirmDialog::display;
  void display(int able, int nosend);
  void onYes() override;

 private:
  void tellCreateUp(const FormVars& reply);

  CreateMc& screen_;
  OrvoConnector loader{*this};
};

}  // namespace solvane

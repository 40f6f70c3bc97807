#pragma once

#include "shell/common/ConfirmDialog.h"

// What the creator's-solution screen tells the creator: why a line cannot be finished, and how to use it.

namespace solvane {

class SakuiMc;

/// Both answers only close it.
struct ConfirmTebanMc : ConfirmDialog {
  explicit ConfirmTebanMc(Seat seat);
  void onYes() override { unDisplay(); }
};

/// Both answers only close it.
struct ConfirmKomaamariMc : ConfirmDialog {
  explicit ConfirmKomaamariMc(Seat seat);
  void onYes() override { unDisplay(); }
};

/// Its no registers the line all the same: the engine does not know that an interposition can be futile.
class ConfirmNotCheckmateMc : public ConfirmDialog {
 public:
  ConfirmNotCheckmateMc(Seat seat, SakuiMc& screen);
  void onYes() override { unDisplay(); }
  void onNo() override;

 private:
  SakuiMc& screen_;
};

/// The first-use hint. It comes again until its second page has been read.
class SakuiTutorialMc : public Popup {
 public:
  static constexpr int kSecondPage = 3;

  explicit SakuiTutorialMc(Seat seat);
  void onYes();
};

}  // namespace solvane

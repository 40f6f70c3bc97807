#pragma once

#include "shell/common/Buttons.h"
#include "shell/common/Screen.h"
#include "stage/TextField.h"

namespace solvane {

/// A modal question with two answers. Give it the whole stage as its box.
class ConfirmDialog : public Popup {
 public:
  struct Words {
    std::string title;
    std::string message;
    std::string yes = "はい";
    std::string no = "いいえ";
  };
  /// It ends above the home screen's information page.
  static constexpr Rect kPanel{40, 262, 400, 236};
  static constexpr Rect kMessage{60, 312, 360, 108};

  ConfirmDialog(Seat seat, const Words& words);

  TextField& messageTxt;
  BtnNoMc& no;
  BtnYesMc& yes;

  virtual void onYes() = 0;
  virtual void onNo() { unDisplay(); }
};

}  // namespace solvane

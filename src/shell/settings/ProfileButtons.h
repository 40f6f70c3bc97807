#pragma once

#include "art/Button.h"
#include "shell/common/NumberUnitMc.h"
#include "shell/common/Screen.h"

namespace solvane {

class SettingMenuMc;

/// How many light assists are left, with the button that buys more. It holds no button while it is locked.
class LightMc : public AppClip {
 public:
  enum Frame { Empty = 1, Counted = 2, Locked = 3 };

  LightMc(Seat seat, SettingMenuMc& panel);

  NumberUnitMc& unit2;
  NumberUnitMc& unit1;

  void display(int count);
  void onLight();

 private:
  SettingMenuMc& panel_;
};

/// Lists the user's own works, once there is an author code.
class BtnCreateOnMc : public art::Button {
 public:
  BtnCreateOnMc(Seat seat, SettingMenuMc& panel);

  bool displayFlg = false;
  int authorCode = 0;

  void displayByAuthorCode() { authorCode != 0 ? display() : unDisplay(); }
  void display();
  void unDisplay();
};

struct BtnAuthorBookMarkMc : art::Button {
  BtnAuthorBookMarkMc(Seat seat, SettingMenuMc& panel);
};

/// Releases the whole block list.
class BtnBlReleaseMc : public art::Button {
 public:
  enum Frame { NothingToRelease = 1, Releasable = 2 };

  explicit BtnBlReleaseMc(Seat seat);

  bool btnableFlg = false;

  void disabledChange(std::string_view flag);
};

}  // namespace solvane

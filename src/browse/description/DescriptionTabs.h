#pragma once

#include "art/Button.h"
#include "stage/TextField.h"

namespace solvane {

/// A control of the description panel, which the panel switches on and off.
class DescriptionTab : public art::Button {
 public:
  using Button::Button;

  bool activeFlg = true;

  void active() { tell(true, Enabled); }
  virtual void unActive() { tell(false, Disabled); }

 protected:
  void tell(bool isActive, int frame) {
    activeFlg = isActive;
    show(frame);
  }
};

/// A mark that each reader may give once, with the number of readers who have.
class DescriptionMarkTab : public DescriptionTab {
 public:
  enum Frame { Offered = 1, Given = 2, Unavailable = 3 };
  struct Look {
    art::Icon icon;
    std::string offer;
    std::string given;
  };

  DescriptionMarkTab(Seat seat, std::string countName, Look look, Action action);

  TextField& countTxt;

  void unActive() override { tell(false, Unavailable); }
  void gooded() { tell(false, Given); }
};

}  // namespace solvane

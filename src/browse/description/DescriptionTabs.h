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
  void unActive() { tell(false, Disabled); }

 protected:
  void tell(bool isActive, int frame) {
    activeFlg = isActive;
    show(frame);
  }
};

/// A mark that each reader may give once, with the number of readers who have.
class DescriptionMarkTab : public art::Button {
 public:
  enum Frame { Offered = 1, Given = 2, Unavailable = 3 };
  struct Look {
    art::Icon icon;
    std::string offer;
    std::string given;
  };

  DescriptionMarkTab(Seat seat, std::string countName, Look look, Action action);

  TextField& countTxt;
  bool activeFlg = true;

  void active() { tell(Offered); }
  void unActive() { tell(Unavailable); }
  void gooded() { tell(Given); }

 private:
  void tell(Frame frame);
};

}  // namespace solvane

#pragma once

#include "art/Button.h"

namespace solvane {

/// A way to coins. It looks at the user's level each time it comes into view, and is locked below level 4.
class GetCoinButton : public art::Button {
 public:
  GetCoinButton(Seat seat, art::ButtonLook look, Action action, int lockedFrame = Disabled);

  /// For a holder that comes into view by moving rather than by a change of frame.
  void testLevel();

 private:
  Action action_;
  int lockedFrame_;
};

/// Opens its holder's coin window.
struct BtnGetCoinRootMc : GetCoinButton {
  BtnGetCoinRootMc(Seat seat, auto& holder)
      : GetCoinButton(seat, art::secondary("コイン獲得", art::Icon::Coin), [&holder] { holder.onGetCoinRoot(); }) {}
};

}  // namespace solvane

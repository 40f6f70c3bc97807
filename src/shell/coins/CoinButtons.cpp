/*
 * Opens or locks a button by the user's level. The action is kept apart in action_, so that
 * testLevel can take it off a locked button and put it back once the level suffices.
 */
#include "shell/coins/CoinButtons.h"

#include "shell/Solvane.h"

namespace solvane {

using State = art::ButtonLook::State;

GetCoinButton::GetCoinButton(Seat seat, art::ButtonLook look, Action action, int lockedFrame)
    : Button(seat, look.withStates({look.states.front(), State::Locked, State::Locked}), nullptr),
      action_(std::move(action)),
      lockedFrame_(lockedFrame) {
  show(lockedFrame_);
  onAppear([this] { testLevel(); });
}

void GetCoinButton::testLevel() {
  const bool open = rootOf(*this).userLevel() >= SolvaneConst::LEVEL_COINS;
  show(open ? Enabled : lockedFrame_);
  onPress(open ? action_ : nullptr);
}

}  // namespace solvane

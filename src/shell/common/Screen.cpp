#include "shell/common/Screen.h"

#include "shell/Solvane.h"
#include "stage/Stage.h"

namespace solvane {

Solvane& rootOf(Clip& clip) {
  auto* root = dynamic_cast<Solvane*>(&clip);
  return root ? *root : rootOf(*clip.parent());
}

AppClip::AppClip(Seat seat, Painter painter) : Clip(seat, std::move(painter)), root_(rootOf(seat.parent)) {}

const Device& AppClip::device() const { return stage().device(); }

void Screen::showScreen(int frame) {
  root().endCelebrations();
  displayFlg = true;
  show(frame);
}

void Screen::hideScreen() {
  displayFlg = false;
  show(Hidden);
}

void Popup::display() { showScreen(); }

}  // namespace solvane

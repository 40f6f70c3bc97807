/*
 * Declares the header's buttons and the boxes they lie in. The logo and the quit button accept any
 * holder that has `onLogo` or `onGameClose`, while the menu icons need `Solvane` itself.
 */
#pragma once

#include "art/Button.h"

namespace solvane {

class Solvane;

inline constexpr Rect kLogoBox{0, 0, 170, 48};
// Three icons of 48, ending at x 432 where the quit box begins.
inline constexpr Rect kHeaderMenuIcons{288, 0, 144, 48};
inline constexpr Rect kQuitBox{432, 0, 48, 48};

/// The paper beneath everything, and the header's band.
void drawStageGround(Picture& picture, Rect box, int frame);

class LogoMc : public art::Button {
 public:
  // The holder is kept by reference and must outlive the logo.
  LogoMc(Seat seat, auto& holder) : LogoMc(seat) {
    onPress([this, &holder] {
      glow();
      holder.onLogo();
    });
  }

  Clip& top_effect_mc;

 private:
  explicit LogoMc(Seat seat);
  void glow();
};

struct GameCloseMc : art::Button {
  GameCloseMc(Seat seat, auto& holder)
      : Button(seat, art::headerIcon(art::Icon::Close), [&holder] { holder.onGameClose(); }) {}
};

// Each icon opens its menu, or closes it again.

struct IconAnswerMc : art::Button {
  IconAnswerMc(Seat seat, Solvane& root);
};

struct IconHelpMc : art::Button {
  IconHelpMc(Seat seat, Solvane& root);
};

struct IconSettingMc : art::Button {
  IconSettingMc(Seat seat, Solvane& root);
};

}  // namespace solvane

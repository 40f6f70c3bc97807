#pragma once

#include "art/Panels.h"

// The look that the two panels after a wrong move share. They keep to the bottom of the stage, so that the position and
// its arrows stay in view.

namespace solvane::WrongMovePanel {

struct Layout {
  Rect panel;
  Rect verdict;
  Rect text;
  Rect mainButton;
};

inline constexpr Layout kTall{{2, 582, 477, 140}, {16, 590, 110, 44}, {16, 640, 452, 76}, {337, 590, 132, 44}};
/// Lies wholly below the ninth rank.
inline constexpr Layout kLow{{2, 635, 477, 87}, {356, 638, 110, 30}, {16, 643, 313, 71}, {337, 670, 132, 44}};
inline constexpr TextStyle kExplanation = art::kBody.spaced(1.45);

inline void draw(Picture& picture, const Layout& layout) {
  art::drawPanel(picture, layout.panel);
  art::drawIcon(picture, art::Icon::Close, {layout.verdict.x + 10, layout.verdict.center().y}, art::kVermilion);
  picture.text("不正解", layout.verdict.moved(26, 0), art::kTitle.in(art::kVermilion));
}

}  // namespace solvane::WrongMovePanel

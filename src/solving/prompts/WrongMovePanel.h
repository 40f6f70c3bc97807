#pragma once

#include "art/Panels.h"

// The look that the two panels after a wrong move share: the reason on the left, the verdict and the buttons on the
// right. They keep to the bottom of the stage, so that the position and its arrows stay in view.

namespace solvane::WrongMovePanel {

inline constexpr Rect kTall{8, 582, 464, 138};
/// Lies wholly below the ninth rank.
inline constexpr Rect kLow{8, 636, 464, 86};
inline constexpr double kButtonWidth = 132;

constexpr Rect textBox(Rect panel) { return {panel.x + 14, panel.y + 8, panel.w - kButtonWidth - 32, panel.h - 16}; }

/// Rows are counted from the bottom, from 0.
constexpr Rect buttonBox(Rect panel, int row) {
  return {panel.right() - kButtonWidth - 8, panel.bottom() - 52 - 50 * row, kButtonWidth, art::kTouchSize};
}

inline void draw(Picture& picture, Rect panel) {
  const Rect verdict{buttonBox(panel, 0).x, panel.y + 3, kButtonWidth, 30};
  art::drawPanel(picture, panel);
  picture.text("不正解", verdict, art::kTitle.sized(19).in(art::kVermilion).centered());
}

}  // namespace solvane::WrongMovePanel

#pragma once

#include "art/Boards.h"
#include "art/Panels.h"
#include "solving/board/SolvingLayout.h"

// The look that the two panels after a wrong move share. Each is drawn at the bottom of the board and then moved over
// ranks that hold nothing (ClearPlace.h), so that the position, its arrows, the hand and the names of the ranks stay in
// view. They end short of the names of the ranks.

namespace solvane::WrongMovePanel {

struct Layout {
  Rect panel;
  Rect verdict;
  Rect text;
  Rect mainButton;
};

/// From the left of the stage to the names of the ranks in file 1, against the bottom of the board.
constexpr Rect panelOfHeight(double height) {
  const Rect board = kSolvingLayout.squares();
  return {2, board.bottom() - height, board.right() - art::kEdgeNameReach - 2, height};
}

constexpr Layout tall(Rect panel) {
  return {panel,
          {panel.x + 14, panel.y + 8, 110, 44},
          {panel.x + 14, panel.y + 58, panel.w - 22, 76},
          {panel.right() - 138, panel.y + 8, 132, 44}};
}

constexpr Layout low(Rect panel) {
  return {panel,
          {panel.right() - 140, panel.y + 3, 110, 30},
          {panel.x + 14, panel.y + 8, panel.w - 155, 71},
          {panel.right() - 138, panel.y + 35, 132, 44}};
}

inline constexpr Layout kTall = tall(panelOfHeight(140));
/// For a move in the lower half, where the board has less room to spare.
inline constexpr Layout kLow = low(panelOfHeight(87));
inline constexpr TextStyle kExplanation = art::kBody.spaced(1.45);

inline void draw(Picture& picture, const Layout& layout) {
  art::drawPanel(picture, layout.panel);
  art::drawIcon(picture, art::Icon::Close, {layout.verdict.x + 10, layout.verdict.center().y}, art::kVermilion);
  picture.text("不正解", layout.verdict.moved(26, 0), art::kTitle.in(art::kVermilion));
}

}  // namespace solvane::WrongMovePanel

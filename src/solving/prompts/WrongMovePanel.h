#pragma once

#include "art/Panels.h"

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

inline constexpr Layout kTall{{2, 493, 468, 140}, {16, 501, 110, 44}, {16, 551, 446, 76}, {332, 501, 132, 44}};
/// For a move in the lower half, where the board has less room to spare.
inline constexpr Layout kLow{{2, 546, 468, 87}, {330, 549, 110, 30}, {16, 554, 313, 71}, {332, 581, 132, 44}};
inline constexpr TextStyle kExplanation = art::kBody.spaced(1.45);

inline void draw(Picture& picture, const Layout& layout) {
  art::drawPanel(picture, layout.panel);
  art::drawIcon(picture, art::Icon::Close, {layout.verdict.x + 10, layout.verdict.center().y}, art::kVermilion);
  picture.text("不正解", layout.verdict.moved(26, 0), art::kTitle.in(art::kVermilion));
}

}  // namespace solvane::WrongMovePanel

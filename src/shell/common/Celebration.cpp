#include "shell/common/Celebration.h"

#include <algorithm>

#include "stage/Picture.h"
#include "stage/Stage.h"

namespace solvane {
namespace {

bool shareArea(Rect a, Rect b) {
  return std::min(a.right(), b.right()) > std::max(a.x, b.x) && std::min(a.bottom(), b.bottom()) > std::max(a.y, b.y);
}

/// Whether a control that the player could press now, and that paints something, shares some of that area: one
/// within the clip and not held under a screen that lies over it. A board that maps its taps to squares is seen by
/// its art and its pieces instead.
bool holdsAControlIn(Stage& stage, const Clip& clip, Rect area) {
  if (clip.listensToPresses() && clip.picture() && !clip.picture()->bounds().empty()) {
    const Rect drawn = clip.toStage().map(clip.picture()->bounds());
    if (shareArea(drawn, area) && std::ranges::count(stage.pathAt(drawn.center()), &clip) > 0) return true;
  }
  return std::ranges::any_of(clip.children(), [&](const auto& child) {
    return !child->passive && child->isShownInParent() && holdsAControlIn(stage, *child, area);
  });
}

}  // namespace

bool Celebration::mayStart() {
  gaveWay_ = false;
  return !liesOverAControl();
}

bool Celebration::isHeldBack() const {
  if (!gaveWay_ && !looking_) {
    looking_ = true;
    gaveWay_ = liesOverAControl();
    looking_ = false;
  }
  return gaveWay_;
}

bool Celebration::liesOverAControl() const { return holdsAControlIn(stage(), stage(), toStage().map(reach())); }

}  // namespace solvane

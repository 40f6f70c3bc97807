#pragma once

#include "shell/common/Screen.h"

namespace solvane {

/// A clip whose look depends on the board design.
class FollowsDesign {
 public:
  /// Draws the clip again in the design that is set.
  virtual void followDesign() = 0;

 protected:
  ~FollowsDesign() = default;
};

/// The wood, the grid and the hands of a board: its frame is the board design.
class BoardArt : public AppClip, public FollowsDesign {
 public:
  BoardArt(Seat seat, Painter painter) : AppClip(seat, std::move(painter)) {}
  void followDesign() override;
};

/// Draws every board, piece and mark under `clip` in the design that is set. The app tells it to all at its start, the
/// settings whenever they change it, and each board sets it again when it opens.
void tellDesign(Clip& clip);

}  // namespace solvane

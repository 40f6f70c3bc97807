/*
 * Sends the set design down a clip tree, parent before children, to each clip that implements
 * `FollowsDesign`.
 */
#include "shell/board/BoardDesign.h"

#include "shell/Solvane.h"

namespace solvane {

void BoardArt::followDesign() { show(root().configDesignCode); }

void tellDesign(Clip& clip) {
  if (auto* follower = dynamic_cast<FollowsDesign*>(&clip)) follower->followDesign();
  for (const auto& child : clip.children()) tellDesign(*child);
}

}  // namespace solvane

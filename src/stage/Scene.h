#pragma once

#include <memory>
#include <vector>

#include "stage/Geometry.h"

namespace solvane {

class Picture;

/// One clip's art as it stands on the stage. A picture never changes, so its address tells whether it is new.
struct Layer {
  std::shared_ptr<const Picture> picture;
  Transform transform;
  double opacity = 1;

  Rect bounds() const;
  bool operator==(const Layer&) const = default;
};

/// All that is to be painted, back to front.
using Scene = std::vector<Layer>;

/// The areas in which two scenes of one stage differ.
std::vector<Rect> changedAreas(const Scene& before, const Scene& after);

}  // namespace solvane

#pragma once

#include "browse/tags/TagUnit2.h"

namespace solvane {

/// Gives `holder` the tag clips "unit1" to "unit`count`", two to a line from `firstLine` down.
Numbered<TagUnit2> addTagGrid(auto& holder, int count, Rect firstLine, double gap, const Frames& frames) {
  Numbered<TagUnit2> units;
  for (int i = 0; i < count; ++i) {
    const int line = i / 2;
    const Rect box = firstLine.moved(0, line * (firstLine.h + gap)).column(i % 2, 2, gap);
    units.append(holder.template add<TagUnit2>({"unit" + std::to_string(i + 1), box, frames}, holder));
  }
  return units;
}

}  // namespace solvane

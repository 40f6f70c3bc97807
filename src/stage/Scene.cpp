#include "stage/Scene.h"

#include <algorithm>
#include <span>

#include "stage/Picture.h"

namespace solvane {
namespace {

void addMissing(std::span<const Layer> layers, std::span<const Layer> others, std::vector<Rect>& areas) {
  for (const Layer& layer : layers) {
    if (std::ranges::find(others, layer) == others.end()) areas.push_back(layer.bounds());
  }
}

}  // namespace

Rect Layer::bounds() const { return transform.map(picture->bounds()); }

std::vector<Rect> changedAreas(const Scene& before, const Scene& after) {
  // Clips never change their order, and most frames change a few layers in the middle.
  std::span<const Layer> gone = before;
  std::span<const Layer> come = after;
  while (!gone.empty() && !come.empty() && gone.front() == come.front()) {
    gone = gone.subspan(1);
    come = come.subspan(1);
  }
  while (!gone.empty() && !come.empty() && gone.back() == come.back()) {
    gone = gone.first(gone.size() - 1);
    come = come.first(come.size() - 1);
  }

  std::vector<Rect> areas;
  addMissing(gone, come, areas);
  addMissing(come, gone, areas);
  return areas;
}

}  // namespace solvane

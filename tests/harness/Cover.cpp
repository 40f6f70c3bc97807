#include "harness/Cover.h"

#include <algorithm>
#include <iterator>
#include <variant>

#include "stage/Picture.h"

namespace solvane {
namespace {

template <class Keep>
void collect(const Clip& clip, bool withChildren, Keep keep, std::vector<Rect>& boxes) {
  if (const auto& picture = clip.picture()) {
    const Transform toStage = clip.toStage();
    for (const Picture::Item& item : picture->items()) {
      if (keep(item)) boxes.push_back(toStage.map(item.transform.map(item.box)));
    }
  }
  if (!withChildren) return;
  for (const auto& child : clip.children()) {
    if (child->isShownInParent()) collect(*child, true, keep, boxes);
  }
}

/// A shadow or a light tint leaves what lies beneath readable.
constexpr double kSeeThrough = 0.5;

bool hides(const Picture::Item& item) {
  if (const auto* fill = std::get_if<Picture::Fill>(&item.shape)) {
    return std::max(fill->paint.from.opacity, fill->paint.to.opacity) >= kSeeThrough;
  }
  if (const auto* stroke = std::get_if<Picture::Stroke>(&item.shape)) return stroke->color.opacity >= kSeeThrough;
  return !std::holds_alternative<Picture::TouchArea>(item.shape);
}

bool shareArea(Rect a, Rect b) {
  return std::min(a.right(), b.right()) > std::max(a.x, b.x) && std::min(a.bottom(), b.bottom()) > std::max(a.y, b.y);
}

}  // namespace

std::vector<Rect> paintedBoxes(const Clip& clip) {
  std::vector<Rect> boxes;
  collect(clip, true, hides, boxes);
  return boxes;
}

std::vector<Rect> textBoxes(const Clip& clip, std::string_view words) {
  std::vector<Rect> boxes;
  collect(
      clip, false,
      [words](const Picture::Item& item) {
        const auto* text = std::get_if<Picture::Text>(&item.shape);
        return text && text->text.find(words) != std::string::npos;
      },
      boxes);
  return boxes;
}

std::vector<Rect> rankLabels(const Clip& board) {
  std::vector<Rect> labels;
  for (const char* name : {"一", "二", "三", "四", "五", "六", "七", "八", "九"}) {
    std::ranges::copy(textBoxes(board, name), std::back_inserter(labels));
  }
  return labels;
}

bool overlap(const std::vector<Rect>& some, const std::vector<Rect>& others) {
  return std::ranges::any_of(
      some, [&](Rect a) { return std::ranges::any_of(others, [a](Rect b) { return shareArea(a, b); }); });
}

}  // namespace solvane

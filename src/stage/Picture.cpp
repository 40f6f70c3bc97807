#include "stage/Picture.h"

#include <algorithm>

namespace solvane {

Picture::Picture() = default;
Picture::Picture(Picture&&) noexcept = default;
Picture::~Picture() = default;

void Picture::fill(const Path& path, Paint paint) { add({Fill{path, paint}, path.bounds()}); }

void Picture::stroke(const Path& path, Color color, double width, bool dashed) {
  add({Stroke{path, color, width, dashed}, path.bounds().inset(-width / 2)});
}

void Picture::rect(Rect box, Paint paint, double radius) { add({Fill{Path::rect(box, radius), paint}, box}); }

void Picture::outline(Rect box, Color color, double radius, double width) {
  stroke(Path::rect(box.inset(width / 2), radius - width / 2), color, width);
}

void Picture::circle(Point center, double radius, Paint paint) { fill(Path::circle(center, radius), paint); }

void Picture::line(Point from, Point to, Color color, double width) {
  stroke(Path::polyline({from, to}), color, width);
}

void Picture::text(std::string_view text, Rect box, const TextStyle& style, std::optional<double> scroll) {
  if (!text.empty()) add({Text{std::string(text), style, scroll}, box});
}

void Picture::page(std::string_view html, Rect box, double scroll) { add({Page{std::string(html), scroll}, box}); }

void Picture::touchArea(Rect box) { add({TouchArea{}, box}); }

void Picture::place(const Picture& other, const Transform& transform) {
  for (const Item& item : other.items_) add({item.shape, item.box, transform * item.transform});
}

bool Picture::takesPress(Point point) const {
  return bounds_.contains(point) && std::ranges::any_of(items_, [point](const Item& item) {
           return !std::holds_alternative<Stroke>(item.shape) &&
                  item.box.contains(item.transform.inverted().map(point));
         });
}

void Picture::add(Item item) {
  bounds_ = bounds_.united(item.transform.map(item.box));
  items_.push_back(std::move(item));
}

}  // namespace solvane

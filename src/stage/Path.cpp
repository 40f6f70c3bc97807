#include "stage/Path.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace solvane {

Path Path::rect(Rect box, double radius) {
  radius = std::min({radius, box.w / 2, box.h / 2});
  if (radius <= 0) {
    return polygon({box.origin(), {box.right(), box.y}, {box.right(), box.bottom()}, {box.x, box.bottom()}});
  }
  const Rect inner = box.inset(radius);
  return Path()
      .arc(inner.origin(), radius, 180, 270)
      .arc({inner.right(), inner.y}, radius, 270, 360)
      .arc({inner.right(), inner.bottom()}, radius, 0, 90)
      .arc({inner.x, inner.bottom()}, radius, 90, 180)
      .close();
}

Path Path::circle(Point center, double radius) { return Path().arc(center, radius, 0, 360).close(); }

Path Path::polyline(std::initializer_list<Point> points) {
  Path path;
  for (const Point point : points) path.line(point);
  return path;
}

Path Path::polygon(std::initializer_list<Point> points) { return polyline(points).close(); }

Path& Path::move(Point to) {
  steps_.push_back({Verb::Move, to, to, to});
  return *this;
}

Path& Path::line(Point to) {
  steps_.push_back({steps_.empty() ? Verb::Move : Verb::Line, to, to, to});
  return *this;
}

Path& Path::curve(Point control1, Point control2, Point to) {
  steps_.push_back({Verb::Curve, to, control1, control2});
  return *this;
}

Path& Path::arc(Point center, double radius, double fromDegrees, double toDegrees) {
  constexpr double kRadians = std::numbers::pi / 180;
  const auto pointAt = [&](double angle) { return center + Point{std::cos(angle), std::sin(angle)} * radius; };
  const auto tangentAt = [&](double angle) { return Point{-std::sin(angle), std::cos(angle)} * radius; };

  // One cubic curve follows up to a quarter of a circle closely enough.
  const int count = std::max(1, static_cast<int>(std::ceil(std::abs(toDegrees - fromDegrees) / 90)));
  const double sweep = (toDegrees - fromDegrees) * kRadians / count;
  const double handle = 4.0 / 3 * std::tan(sweep / 4);
  line(pointAt(fromDegrees * kRadians));
  for (int i = 0; i < count; ++i) {
    const double from = fromDegrees * kRadians + i * sweep;
    const double to = from + sweep;
    curve(pointAt(from) + tangentAt(from) * handle, pointAt(to) - tangentAt(to) * handle, pointAt(to));
  }
  return *this;
}

Path& Path::close() {
  if (steps_.empty()) return *this;
  const Point last = steps_.back().to;
  steps_.push_back({Verb::Close, last, last, last});
  return *this;
}

Rect Path::bounds() const {
  if (steps_.empty()) return {};
  Point low = steps_.front().to;
  Point high = low;
  for (const Step& step : steps_) {
    for (const Point p : {step.to, step.control1, step.control2}) {
      low = {std::min(low.x, p.x), std::min(low.y, p.y)};
      high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace solvane

#include "stage/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace solvane {

Rect Rect::united(Rect other) const {
  if (empty()) return other;
  if (other.empty()) return *this;
  const double left = std::min(x, other.x);
  const double top = std::min(y, other.y);
  return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Transform Transform::of(Point offset, double degrees, double scaleX, double scaleY) {
  if (degrees == 0) return {scaleX, 0, 0, scaleY, offset.x, offset.y};
  const double sine = std::sin(degrees * std::numbers::pi / 180);
  const double cosine = std::cos(degrees * std::numbers::pi / 180);
  return {cosine * scaleX, sine * scaleX, -sine * scaleY, cosine * scaleY, offset.x, offset.y};
}

Transform Transform::turnAbout(Point center, double degrees) { return of(center, degrees) * of(center * -1); }

Transform Transform::operator*(const Transform& inner) const {
  const Point offset = map(Point{inner.dx, inner.dy});
  return {a * inner.a + c * inner.b,
          b * inner.a + d * inner.b,
          a * inner.c + c * inner.d,
          b * inner.c + d * inner.d,
          offset.x,
          offset.y};
}

Transform Transform::inverted() const {
  const double determinant = a * d - b * c;
  if (determinant == 0) return of({HUGE_VAL, HUGE_VAL});  // flattened art lies under no point
  Transform inverse{d / determinant, -b / determinant, -c / determinant, a / determinant};
  return inverse * of({-dx, -dy});
}

Rect Transform::map(Rect rect) const {
  const double w = std::abs(a * rect.w) + std::abs(c * rect.h);
  const double h = std::abs(b * rect.w) + std::abs(d * rect.h);
  return Rect::around(map(rect.center()), w, h);
}

}  // namespace solvane

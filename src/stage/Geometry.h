#pragma once

namespace solvane {

/// In stage units, with y growing downwards.
struct Point {
  double x = 0;
  double y = 0;

  constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
  constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
  constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
  bool operator==(const Point&) const = default;
};

struct Rect {
  double x = 0;
  double y = 0;
  double w = 0;
  double h = 0;

  static constexpr Rect around(Point center, double w, double h) { return {center.x - w / 2, center.y - h / 2, w, h}; }

  constexpr double right() const { return x + w; }
  constexpr double bottom() const { return y + h; }
  constexpr Point origin() const { return {x, y}; }
  constexpr Point center() const { return {x + w / 2, y + h / 2}; }
  constexpr bool empty() const { return w <= 0 || h <= 0; }
  constexpr bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
  constexpr bool touches(Rect r) const { return r.x < right() && x <= r.right() && r.y < bottom() && y <= r.bottom(); }

  constexpr Rect moved(double dx, double dy) const { return {x + dx, y + dy, w, h}; }
  constexpr Rect inset(double dx, double dy) const { return {x + dx, y + dy, w - 2 * dx, h - 2 * dy}; }
  constexpr Rect inset(double margin) const { return inset(margin, margin); }
  /// The index-th of `count` equal columns, counted from 0.
  constexpr Rect column(int index, int count, double gap = 0) const {
    const double width = (w - gap * (count - 1)) / count;
    return {x + index * (width + gap), y, width, h};
  }
  /// An empty rectangle adds nothing.
  Rect united(Rect other) const;

  bool operator==(const Rect&) const = default;
};

/// An affine map: x' = a x + c y + dx, y' = b x + d y + dy.
struct Transform {
  double a = 1, b = 0, c = 0, d = 1, dx = 0, dy = 0;

  /// Scales, then turns clockwise, then moves.
  static Transform of(Point offset, double degrees = 0, double scaleX = 1, double scaleY = 1);
  static Transform turnAbout(Point center, double degrees);

  /// `inner` first, then this.
  Transform operator*(const Transform& inner) const;
  Transform inverted() const;
  Point map(Point p) const { return {a * p.x + c * p.y + dx, b * p.x + d * p.y + dy}; }
  /// The upright rectangle around the mapped corners.
  Rect map(Rect rect) const;

  bool operator==(const Transform&) const = default;
};

inline constexpr Rect kStageRect{0, 0, 480, 800};

}  // namespace solvane

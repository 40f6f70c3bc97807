#pragma once

#include <initializer_list>
#include <vector>

#include "stage/Geometry.h"

namespace solvane {

/// An outline of straight lines and curves.
class Path {
 public:
  enum class Verb { Move, Line, Curve, Close };
  struct Step {
    Verb verb;
    Point to;
    Point control1;
    Point control2;
  };

  static Path rect(Rect box, double radius = 0);
  static Path circle(Point center, double radius);
  static Path polyline(std::initializer_list<Point> points);
  static Path polygon(std::initializer_list<Point> points);

  Path& move(Point to);
  /// On an empty path this is a move.
  Path& line(Point to);
  Path& curve(Point control1, Point control2, Point to);
  /// A line to the start of the arc, then the arc. Degrees run clockwise from three o'clock.
  Path& arc(Point center, double radius, double fromDegrees, double toDegrees);
  Path& close();

  const std::vector<Step>& steps() const { return steps_; }
  Rect bounds() const;

 private:
  std::vector<Step> steps_;
};

}  // namespace solvane

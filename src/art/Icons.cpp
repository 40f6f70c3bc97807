/*
 * Draws each icon as strokes and fills on a small square grid, then scales the result to the place
 * and size asked for. Three functions share the icons out between them; `drawIcon` calls them all,
 * and each passes over an icon that it has no case for. An icon must therefore have its case in
 * just one of them, or it would be drawn twice.
 */
#include "art/Icons.h"

#include <cmath>
#include <numbers>

#include "stage/Picture.h"

namespace solvane::art {
namespace {

/// Draws on a grid of 24 by 24.
struct Pen {
  static constexpr double kGrid = 24;
  // In grid units, so it scales with the icon: at size 18 a line is 2 * 18 / 24 = 1.5 wide.
  static constexpr double kWidth = 2;

  Picture& picture;
  Color color;

  void trace(const Path& path) const { picture.stroke(path, color, kWidth); }
  void line(std::initializer_list<Point> points) const { trace(Path::polyline(points)); }
  void loop(std::initializer_list<Point> points) const { trace(Path::polygon(points)); }
  void ring(Point center, double radius) const { trace(Path::circle(center, radius)); }
  void dot(Point center) const { picture.circle(center, 1.3, color); }
  // The stroke along the edge makes the shape half a unit larger on every side.
  void solid(const Path& path) const {
    picture.fill(path, color);
    picture.stroke(path, color, 1);
  }
};

// Ten corners, 36 degrees apart, lie in turn on an outer and an inner circle, beginning at the top
// point (12, 2). The centre is at 13 rather than 12 because the lower points reach only 11 * cos
// 36° = 8.9 down, to about 21.9.
Path star() {
  Path path;
  for (int corner = 0; corner < 10; ++corner) {
    const double angle = corner * std::numbers::pi / 5;
    const double radius = corner % 2 == 0 ? 11 : 4.9;
    path.line({12 + radius * std::sin(angle), 13 - radius * std::cos(angle)});
  }
  return path.close();
}

// Two curves, mirrored about x = 12, run from the tip to the notch and back. Some control points
// lie outside the grid, but the outline does not: halfway along the left curve x is 3.75.
Path heart() {
  return Path().move({12, 20.5}).curve({-3, 11}, {5, -1}, {12, 7.5}).curve({19, -1}, {27, 11}, {12, 20.5}).close();
}

Path ribbon() { return Path::polygon({{6, 3}, {18, 3}, {18, 21}, {12, 16.5}, {6, 21}}); }

void drawSliders(const Pen& pen) {
  for (const Point knob : {Point{8, 5}, Point{16, 12}, Point{10, 19}}) {
    // The track stops 2.6 short of the knob's centre on both sides, which keeps the ring of radius
    // 2.4 empty. For the knob at 8 it runs from 2 to 5.4 and from 10.6 to 22.
    pen.line({{2, knob.y}, {knob.x - 2.6, knob.y}});
    pen.line({{knob.x + 2.6, knob.y}, {22, knob.y}});
    pen.ring(knob, 2.4);
  }
}

/// Icons that say where a press leads.
void drawDirection(const Pen& pen, Icon icon) {
  switch (icon) {
    case Icon::Back: return pen.line({{15.5, 4.5}, {8, 12}, {15.5, 19.5}});
    case Icon::Next: return pen.line({{8.5, 4.5}, {16, 12}, {8.5, 19.5}});
    case Icon::Up: return pen.line({{4.5, 15.5}, {12, 8}, {19.5, 15.5}});
    case Icon::Down: return pen.line({{4.5, 8.5}, {12, 16}, {19.5, 8.5}});
    case Icon::Play: return pen.solid(Path::polygon({{7, 4.5}, {20, 12}, {7, 19.5}}));
    case Icon::First: pen.line({{6, 5}, {6, 19}}); return pen.line({{18, 5}, {11, 12}, {18, 19}});
    case Icon::Last: pen.line({{18, 5}, {18, 19}}); return pen.line({{6, 5}, {13, 12}, {6, 19}});
    // The arc leaves a gap of 70 degrees at the right, and the arrowhead stands at its upper end.
    case Icon::Reload: pen.trace(Path().arc({12, 12}, 8.5, 35, 325)); return pen.line({{20, 2.5}, {20, 8}, {14.5, 8}});
    case Icon::Undo:
      // Angles are in degrees, with 0 at the right and 90 at the bottom. This arc goes from the
      // top, (14.5, 9), round the right to (14.5, 20), so both straight parts meet it level.
      pen.trace(Path().move({4, 9}).arc({14.5, 14.5}, 5.5, -90, 90).line({8, 20}));
      return pen.line({{9, 4}, {4, 9}, {9, 14}});
    case Icon::Link:
      pen.line({{10, 5}, {4, 5}, {4, 20}, {19, 20}, {19, 14}});
      pen.line({{11, 13}, {20.5, 3.5}});
      return pen.line({{14.5, 3.5}, {20.5, 3.5}, {20.5, 9.5}});
    default: return;
  }
}

void drawSign(const Pen& pen, Icon icon) {
  switch (icon) {
    case Icon::Check: return pen.line({{4.5, 12.5}, {9.5, 17.5}, {19.5, 6.5}});
    case Icon::Settings: return drawSliders(pen);
    case Icon::Close: pen.line({{5, 5}, {19, 19}}); return pen.line({{19, 5}, {5, 19}});
    case Icon::Plus: pen.line({{12, 4}, {12, 20}}); return pen.line({{4, 12}, {20, 12}});
    // The slash ends 6.3 * 1.414 = 8.9 from the centre, just on the ring.
    case Icon::Block: pen.ring({12, 12}, 9); return pen.line({{5.7, 5.7}, {18.3, 18.3}});
    case Icon::Search: pen.ring({10.5, 10.5}, 7.5); return pen.line({{16, 16}, {21.5, 21.5}});
    case Icon::Help:
      pen.ring({12, 12}, 10.5);
      // The end angle goes past 360 so that the arc runs on over the top to 50 degrees, at the
      // lower right, before the stem begins.
      pen.trace(Path().arc({12, 9.4}, 3, 190, 410).line({12, 13.2}));
      return pen.dot({12, 17});
    case Icon::Info:
      pen.ring({12, 12}, 10.5);
      pen.line({{12, 11.2}, {12, 17}});
      return pen.dot({12, 7.4});
    case Icon::Warning:
      pen.loop({{12, 3}, {22, 20.5}, {2, 20.5}});
      pen.line({{12, 9.5}, {12, 13.6}});
      return pen.dot({12, 17});
    case Icon::List:
      for (const double y : {6.0, 12.0, 18.0}) {
        pen.dot({4, y});
        pen.line({{9, y}, {21, y}});
      }
      return;
    default: return;
  }
}

void drawThing(const Pen& pen, Icon icon) {
  switch (icon) {
    case Icon::Bookmark: return pen.trace(ribbon());
    case Icon::BookmarkFilled: return pen.solid(ribbon());
    case Icon::Star: return pen.solid(star());
    // As wide as the edge that `solid` adds, so the outlined and the filled star have the same
    // size.
    case Icon::StarOutline: return pen.picture.stroke(star(), pen.color, 1);
    case Icon::Heart: return pen.solid(heart());
    case Icon::Comment: return pen.loop({{3, 4}, {21, 4}, {21, 16.5}, {11.5, 16.5}, {7, 21}, {7, 16.5}, {3, 16.5}});
    case Icon::Crown:
      return pen.solid(Path::polygon({{2.5, 7}, {8, 12}, {12, 4.5}, {16, 12}, {21.5, 7}, {19, 19}, {5, 19}}));
    case Icon::Edit: return pen.loop({{16, 3.5}, {20.5, 8}, {9, 19.5}, {3.5, 20.5}, {4.5, 15}});
    case Icon::Clock: pen.ring({12, 12}, 9.5); return pen.line({{12, 6.5}, {12, 12}, {16, 14.5}});
    case Icon::Coin: pen.ring({12, 12}, 9.5); return pen.trace(Path::rect({9, 9, 6, 6}));
    case Icon::Flag:
      pen.line({{5, 3}, {5, 22}});
      return pen.solid(Path::polygon({{5, 3.5}, {20.5, 3.5}, {17, 8.7}, {20.5, 14}, {5, 14}}));
    case Icon::Lamp:
      // The bulb is open for 70 degrees at the bottom, where the lines to the base close it.
      pen.trace(Path().arc({12, 9.2}, 7.2, 125, 415).line({15.2, 17.6}).line({8.8, 17.6}).close());
      return pen.line({{9.5, 21.6}, {14.5, 21.6}});
    case Icon::Lock:
      // From 180 to 360 degrees the arc passes over the top, which joins the two legs of the
      // shackle.
      pen.trace(Path().move({8, 11}).arc({12, 7.5}, 4, 180, 360).line({16, 11}));
      return pen.solid(Path::rect({4.5, 11, 15, 10}, 2));
    case Icon::Person:
      pen.ring({12, 7.5}, 4.2);
      return pen.trace(Path().move({4, 21}).curve({4, 13}, {20, 13}, {20, 21}));
    case Icon::Tag: pen.loop({{3, 3}, {12, 3}, {21.5, 12.5}, {12.5, 21.5}, {3, 12}}); return pen.dot({8, 8});
    case Icon::Trash:
      pen.line({{3.5, 6.5}, {20.5, 6.5}});
      pen.line({{9, 6}, {9, 3}, {15, 3}, {15, 6}});
      return pen.line({{6, 7}, {7, 21}, {17, 21}, {18, 7}});
    default: return;
  }
}

}  // namespace

// The glyph is recorded in grid units and placed by its upper left corner. At size 18 around (75,
// 22) the corner is (66, 13) and the scale 0.75.
void drawIcon(Picture& picture, Icon icon, Point center, Color color, double size) {
  Picture glyph;
  const Pen pen{glyph, color};
  drawDirection(pen, icon);
  drawSign(pen, icon);
  drawThing(pen, icon);
  const double scale = size / Pen::kGrid;
  picture.place(glyph, Transform::of(Rect::around(center, size, size).origin(), 0, scale, scale));
}

}  // namespace solvane::art

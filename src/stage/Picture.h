#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "stage/Path.h"
#include "stage/Style.h"

namespace solvane {

/// Vector art as plain data: the stage hit-tests it and the toolkit paints it.
class Picture {
 public:
  struct Fill {
    Path path;
    Paint paint;
  };
  struct Stroke {
    Path path;
    Color color;
    double width;
    bool dashed;
  };
  struct Text {
    std::string text;
    TextStyle style;
    std::optional<double> scroll;  ///< set for text that scrolls in its box and so is never cut
  };
  struct Page {
    std::string html;
    double scroll;
  };
  struct TouchArea {};
  struct Item {
    std::variant<Fill, Stroke, Text, Page, TouchArea> shape;
    Rect box;
    Transform transform;
  };

  Picture();
  Picture(Picture&&) noexcept;
  ~Picture();

  void fill(const Path& path, Paint paint);
  void stroke(const Path& path, Color color, double width = 1, bool dashed = false);
  void rect(Rect box, Paint paint, double radius = 0);
  /// A border just inside the box.
  void outline(Rect box, Color color, double radius = 0, double width = 1);
  void circle(Point center, double radius, Paint paint);
  void line(Point from, Point to, Color color, double width = 1);
  /// "\r" and "\n" break a line.
  void text(std::string_view text, Rect box, const TextStyle& style, std::optional<double> scroll = {});
  void page(std::string_view html, Rect box, double scroll);
  /// Invisible, but takes presses: gives thin art a full-sized target.
  void touchArea(Rect box);
  void place(const Picture& other, const Transform& transform);

  const std::vector<Item>& items() const { return items_; }
  Rect bounds() const { return bounds_; }
  /// Everything but a stroke takes a press, anywhere in its box.
  bool takesPress(Point point) const;

 private:
  void add(Item item);

  std::vector<Item> items_;
  Rect bounds_;
};

}  // namespace solvane

#pragma once

#include <cstdint>

namespace solvane {

struct Color {
  std::uint32_t rgb = 0;
  double opacity = 1;

  constexpr Color faded(double factor) const { return {rgb, opacity * factor}; }
  bool operator==(const Color&) const = default;
};

/// One colour, or a gradient across the shape from its top left corner.
struct Paint {
  enum class Direction { Down, Diagonal };

  constexpr Paint(Color color) : from(color), to(color) {}
  constexpr Paint(Color start, Color end, Direction way = Direction::Down) : from(start), to(end), direction(way) {}

  Color from;
  Color to;
  Direction direction = Direction::Down;
};

/// Text never leaves its box. One line is centred vertically; wrapped text starts at the top.
struct TextStyle {
  enum class Align { Left, Center, Right };
  enum class Fit {
    Cut,     ///< one line, cut with an ellipsis
    Shrink,  ///< one line, set smaller before it is cut
    Wrap,    ///< as many lines as the box holds
    Middle   ///< wrapped, and centred vertically
  };

  double size = 16;
  Color color;
  bool serif = false;
  bool bold = false;
  Align align = Align::Left;
  Fit fit = Fit::Cut;
  double lineSpacing = 1.55;

  template <class Value>
  constexpr TextStyle with(Value TextStyle::*member, Value value) const {
    TextStyle copy = *this;
    copy.*member = value;
    return copy;
  }
  constexpr TextStyle sized(double value) const { return with(&TextStyle::size, value); }
  constexpr TextStyle in(Color value) const { return with(&TextStyle::color, value); }
  constexpr TextStyle heavy() const { return with(&TextStyle::bold, true); }
  constexpr TextStyle centered() const { return with(&TextStyle::align, Align::Center); }
  constexpr TextStyle right() const { return with(&TextStyle::align, Align::Right); }
  constexpr TextStyle shrunk() const { return with(&TextStyle::fit, Fit::Shrink); }
  constexpr TextStyle wrapped() const { return with(&TextStyle::fit, Fit::Wrap); }
  constexpr TextStyle middle() const { return with(&TextStyle::fit, Fit::Middle); }
  constexpr TextStyle spaced(double value) const { return with(&TextStyle::lineSpacing, value); }
  constexpr bool wraps() const { return fit == Fit::Wrap || fit == Fit::Middle; }
};

}  // namespace solvane

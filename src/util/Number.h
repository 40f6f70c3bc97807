#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace solvane {

/// A number read from text. Missing or malformed text is not 0: it is neither less than, equal to nor greater than
/// anything. Write gates so that they open on a comparison that holds (`level >= 4`), never on one that fails.
class Number {
 public:
  Number() = default;
  explicit Number(std::string_view text);

  bool valid() const { return value_.has_value(); }
  double valueOr(double fallback) const { return value_.value_or(fallback); }

  /// The value if it is whole and lies in [low, high]: the way to turn outside input into an index or a frame.
  std::optional<int> within(int low, int high) const;
  /// The whole part, forced into [low, high]; `low` when missing.
  int clamped(int low, int high) const;
  /// The value if it is whole and fits an int.
  int intOr(int fallback) const;

  friend bool operator==(const Number& number, double other) { return number.value_ == other; }
  friend std::partial_ordering operator<=>(const Number& number, double other) {
    return number.value_ ? *number.value_ <=> other : std::partial_ordering::unordered;
  }
  friend bool operator==(const Number& number, const Number& other) { return other.value_ && number == *other.value_; }
  friend std::partial_ordering operator<=>(const Number& number, const Number& other) {
    return other.value_ ? number <=> *other.value_ : std::partial_ordering::unordered;
  }

 private:
  std::optional<double> value_;
};

/// Decimal text without an exponent; whole numbers have no decimals.
std::string numberText(double value);

}  // namespace solvane

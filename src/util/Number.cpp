/*
 * Reads a number from text and hands it out in checked forms; a value is held only if the whole
 * trimmed text is one finite number.
 */
#include "util/Number.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>

#include "util/Text.h"

namespace solvane {

Number::Number(std::string_view text) {
  text = trim(text);
  if (text.empty()) return;
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // The end check refuses "12px"; from_chars also accepts "inf" and "nan", which isfinite keeps
  // out.
  if (error == std::errc{} && stop == end && std::isfinite(value)) value_ = value;
}

std::optional<int> Number::within(int low, int high) const {
  if (!value_ || *value_ < low || *value_ > high || *value_ != std::floor(*value_)) return std::nullopt;
  return static_cast<int>(*value_);
}

int Number::clamped(int low, int high) const {
  // Clamped before the cast, which is undefined for a double outside int's range.
  return static_cast<int>(std::clamp<double>(valueOr(low), low, std::max(low, high)));
}

int Number::intOr(int fallback) const { return within(INT_MIN, INT_MAX).value_or(fallback); }

std::string numberText(double value) {
  std::array<char, 400> digits{};  // enough for the longest double in fixed notation
  // Adding 0.0 turns -0.0 into 0.0, so that it prints without a sign.
  const auto end = std::to_chars(digits.begin(), digits.end(), value + 0.0, std::chars_format::fixed).ptr;
  return {digits.begin(), end};
}

}  // namespace solvane

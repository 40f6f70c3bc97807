#pragma once

#include <string_view>
#include <type_traits>

#include "util/Number.h"

/// Membership tests over a list of texts, single characters or numbers.
namespace solvane::Util {

/// Whether an element, written as text, equals `text`.
template <class List>
bool isArrayByString(const List& list, std::string_view text) {
  for (const auto& element : list) {
    using Element = std::remove_cvref_t<decltype(element)>;
    if constexpr (std::is_same_v<Element, char>) {
      if (std::string_view(&element, 1) == text) return true;
    } else if constexpr (std::is_arithmetic_v<Element>) {
      if (numberText(element) == text) return true;
    } else {
      if (std::string_view(element) == text) return true;
    }
  }
  return false;
}

/// Whether an element, read as a number, equals `number`. Text that is no number never matches.
template <class List>
bool isArrayByNumber(const List& list, double number) {
  for (const auto& element : list) {
    using Element = std::remove_cvref_t<decltype(element)>;
    if constexpr (std::is_same_v<Element, char>) {
      if (Number(std::string_view(&element, 1)) == number) return true;
    } else if constexpr (std::is_arithmetic_v<Element>) {
      if (element == number) return true;
    } else {
      if (Number(element) == number) return true;
    }
  }
  return false;
}

}  // namespace solvane::Util

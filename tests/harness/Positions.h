#pragma once

#include <map>
#include <string>

namespace solvane {

/// A position string from the codes of some piece numbers. All other pieces lie in the defender's hand, in saved form.
inline std::string positionWith(const std::map<int, std::string>& codes) {
  std::string csv;
  for (int number = 1; number <= 40; ++number) csv += (codes.contains(number) ? codes.at(number) : "0011") + "_";
  return csv;
}

}  // namespace solvane

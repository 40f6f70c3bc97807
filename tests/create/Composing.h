#pragma once

#include <map>
#include <string>

#include "stage/Geometry.h"

namespace solvane {

/// The position of a new creation with these pieces, by number, put elsewhere.
inline std::string positionWith(std::map<int, std::string> codes = {}) {
  codes.try_emplace(39, "5111");
  std::string csv;
  for (int number = 1; number <= 40; ++number) csv += codes.try_emplace(number, "0011").first->second + "_";
  return csv;
}

/// The middle of a square of the editor. Rank 10 is the attacker's hand.
constexpr Point editorSquare(int file, int rank) { return {435 - (file - 1) * 48.3, 221 + (rank - 1) * 48.2}; }

}  // namespace solvane

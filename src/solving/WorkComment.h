#pragma once

#include <cstddef>

namespace solvane {

/// In characters; the server refuses a longer one.
inline constexpr std::size_t kLongestWorkComment = 1000;

}  // namespace solvane

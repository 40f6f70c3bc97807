#pragma once

#include "stage/Geometry.h"

// The parts of the edit panel's sheet, which its pages and its box for the paid checks share.

namespace solvane::sheet {

inline constexpr Rect kPanel{8, 252, 464, 386};
inline constexpr Rect kContent{26, 306, 428, 256};
inline constexpr Rect kAnswers{26, 574, 428, 48};
inline constexpr Rect kOneAnswer{140, 574, 200, 48};

}  // namespace solvane::sheet

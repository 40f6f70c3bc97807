#pragma once

#include "stage/Clip.h"

namespace solvane {

/// Where the home screen's information page lies.
inline constexpr Rect kInformationView{0, 520, 480, 170};

/// The five backgrounds of the home screen, by frame, in stage coordinates.
void drawTopBackground(Picture& picture, Rect box, int frame);

}  // namespace solvane

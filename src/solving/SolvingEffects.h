#pragma once

#include "stage/Clip.h"

// The board's passing effects, which have no behaviour of their own. Each is added to the root and played from frame 2.

namespace solvane {

/// A move that gives no check has been taken back.
Clip& addCheckAlert(Clip& root);
/// Four ways to say that the work is solved.
Numbered<Clip> addCorrectEffects(Clip& root);
Clip& addRankingEffect(Clip& root);
Clip& addLightEffect(Clip& root);

}  // namespace solvane

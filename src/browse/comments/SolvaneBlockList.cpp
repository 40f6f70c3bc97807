#include "shell/Solvane.h"

namespace solvane {

// OUTLINE: not built yet.
void Solvane::onBtnBlRelease() {}

}  // namespace solvane

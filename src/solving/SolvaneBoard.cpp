#include "shell/Solvane.h"

namespace solvane {

// OUTLINE: not built yet.
void Solvane::tellMochigoma() {}
void Solvane::komaFormat() {}
void Solvane::deleteMochigomaStr() {}

}  // namespace solvane

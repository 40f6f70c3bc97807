#pragma once

#include "core/Feature.h"

namespace solvane::server {

/// Writes the explanation of every stored wrong line anew from its moves and its arrow, for a database whose works
/// were explained in older words. A line that cannot be explained so keeps its text, and nothing else changes.
void rewordWrongLines(Installation& installation);

}  // namespace solvane::server

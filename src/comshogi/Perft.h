#pragma once

#include <cstdint>

#include "comshogi/Ban.h"

namespace solvane {

/// How many lines of exactly `depth` legal moves start from the board: the usual signature of a rules engine.
std::uint64_t perft(const Ban& ban, int depth);

}  // namespace solvane

#pragma once

#include <string>
#include <string_view>

#include "comshogi/Ban.h"

namespace solvane::server {

/// The position string of the words that `boardOf` reads, with all other pieces in the defender's hand.
std::string problem(std::string_view pieces);

// The rules of a mate problem by the engine alone, to hold the solver against.

MoveList legalChecks(const Ban& ban);
/// Tries every check against every reply.
bool matesByExhaustion(const Ban& ban, int plies);

}  // namespace solvane::server

#pragma once

#include <vector>

#include "solver/Position.h"

namespace solvane::server {

/// The positions, attacker to move, from which one of the attacker's legal checks leads to this one, whichever side is
/// to move in it. A piece that the check took may have been promoted or not, so both are given.
std::vector<Position> positionsBefore(const Position& checked);

}  // namespace solvane::server

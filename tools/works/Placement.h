#pragma once

#include "solver/Position.h"
#include "works/Dice.h"

namespace solvane::works {

// All of these keep the full set of pieces: what is neither on the board nor the attacker's is in the defender's hand.

/// A legal position: the defender's king near an edge, with a few pieces of both sides around it.
server::Position randomPosition(Dice& dice);

/// A legal position that differs by a piece or two.
server::Position varied(const server::Position& position, Dice& dice);

/// A legal position from which a check and a reply lead to this one; this one itself when none turns up.
server::Position twoPliesEarlier(const server::Position& position, Dice& dice);

server::Position withoutPiece(server::Position position, server::Square square);

}  // namespace solvane::works

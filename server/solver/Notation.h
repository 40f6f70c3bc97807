#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "comshogi/Ban.h"
#include "solver/Piece.h"
#include "solver/Work.h"

namespace solvane::server {

/// "銀", "成銀", "龍".
std::string_view pieceName(Piece piece);

/// The name as a sentence has it, where a move's name is curt: "飛車", "と金", "銀".
std::string_view spokenName(Piece piece);

/// The Japanese name of a move of the side to move, such as "▲２三銀成", or "△同玉" when it goes where the board's
/// last move went. The move need not be legal. Empty when it names no piece of that side or no square.
std::string moveName(const Ban& ban, Xyxyn move);

/// The name of each move of a line that starts on that board.
std::vector<std::string> moveNames(Ban ban, const Line& line);

}  // namespace solvane::server

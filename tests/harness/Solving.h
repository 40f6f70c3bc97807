#pragma once

#include <string_view>

#include "harness/AppTest.h"

// Plays on the solving board as a player does, by taps.

namespace solvane {

/// The middle of that square of the solving board.
Point squareAt(int file, int rank);
/// The middle of that kind's slot in the solver's hand.
Point handSlotOf(int kind);

/// Taps the piece and the target of a move string, and answers the promotion prompt if it comes up.
void tapMove(AppTest& app, std::string_view move);

/// Taps the solver's moves of a line such as "05520_51410_04420", and waits for the replies between them.
void tapLine(AppTest& app, std::string_view line);

/// Taps the first stored variation of the work on the board and waits for the verdict, which sends the report.
void solveByTaps(AppTest& app);

}  // namespace solvane

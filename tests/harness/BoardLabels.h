#pragma once

#include <string>

#include "stage/Clip.h"

namespace solvane {

/// What keeps the names of a board's ranks from being read as easily as the numbers of its files, one line for each
/// fault and empty for none: a
/// name that is smaller or paler than a file number, that touches the board's wood, grid or frame, that does not
/// stand beside its rank or that leaves the stage. `squares` is where the board's 81 squares lie on the stage.
std::string rankLabelFaults(const Clip& board, Rect squares);

/// The same for a board whose ranks are named inside the squares of file 1: a name that does not stand clear of the
/// lines inside its own square, that is smaller than a file number, or that is paler than text may be on the wood.
/// A name may be left out, as it is where a piece stands on its square.
std::string edgeRankLabelFaults(const Clip& board, Rect squares);

}  // namespace solvane

#pragma once

#include <optional>
#include <span>
#include <vector>

#include "solver/MateSearch.h"
#include "solver/Work.h"

namespace solvane::server {

/// The most tempting wrong checks along the main line, each with a defence that is proven to escape. A check that the
/// search cannot refute quickly is left out. Sets the budget of the search as it needs.
std::vector<WrongLine> wrongLinesOf(MateSearch& search, const Position& start, std::span<const Move> mainLine);

/// The stored line explained anew, from its moves and from the reply that its arrow draws; a line that draws no reply
/// comes back as it is. Nothing when its moves and its arrow fit no refuted check.
std::optional<WrongLine> reworded(MateSearch& search, const Position& start, const WrongLine& line);

}  // namespace solvane::server

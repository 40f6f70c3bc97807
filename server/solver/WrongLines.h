#pragma once

#include <span>
#include <vector>

#include "solver/MateSearch.h"
#include "solver/Work.h"

namespace solvane::server {

/// The most tempting wrong checks along the main line, each with a defence that is proven to escape. A check that the
/// search cannot refute quickly is left out. Sets the budget of the search as it needs.
std::vector<WrongLine> wrongLinesOf(MateSearch& search, const Position& start, std::span<const Move> mainLine);

}  // namespace solvane::server

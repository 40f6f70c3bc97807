#pragma once

#include <string>
#include <string_view>

namespace solvane::rules {

/// The one-line answer to a query such as "perft CSV 1 3", or "error: " and the reason.
std::string answer(std::string_view line);

}  // namespace solvane::rules

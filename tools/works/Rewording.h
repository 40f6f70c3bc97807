#pragma once

#include <string>
#include <string_view>

namespace solvane::works {

/// Stored works with the explanation of each wrong line written anew from its moves and its arrow, and all else as it
/// was. Throws `std::runtime_error`, naming the work, on a wrong line that it cannot explain.
std::string rewordedText(std::string_view text);

}  // namespace solvane::works

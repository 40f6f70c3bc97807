#pragma once

#include <string_view>

namespace solvane::server {

/// data/starter-works.txt, which the build embeds.
std::string_view starterWorksText();

}  // namespace solvane::server

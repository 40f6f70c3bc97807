#pragma once

#include <string>
#include <string_view>

namespace solvane {

/// An http or https address with a host, and no control characters.
bool isWebAddress(std::string_view url);

/// Where a link that stands on the page at `location` leads.
std::string resolveLink(std::string_view location, std::string_view link);

}  // namespace solvane

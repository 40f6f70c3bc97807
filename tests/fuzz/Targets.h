#pragma once

#include <map>
#include <string_view>

namespace solvane {

/// Takes any bytes as outside input. A fault shows as a crash, a sanitizer's report or an exception.
using FuzzTarget = void (*)(std::string_view input);

/// Each is named as its folder of inputs under cases/.
const std::map<std::string_view, FuzzTarget>& fuzzTargets();

}  // namespace solvane

#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "util/FormVars.h"

namespace solvane {

/// Whether a request path, without the base and the cache-buster, fits a pattern: exact, or any text at a final "*".
bool matchesPath(std::string_view pattern, std::string_view path);

/// Whether a form to this path holds its fields in the order in which the protocol has its sender set them: the
/// session fields first, then the request's own. A field may be left out where the request says so, but a field of
/// no list, or a path of none, fails.
testing::AssertionResult inFieldOrder(std::string_view path, const FormVars& form);

}  // namespace solvane

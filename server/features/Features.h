#pragma once

#include <vector>

#include "core/Feature.h"

namespace solvane::server {

/// Everything the server does, in the order in which the tables are made.
std::vector<Feature> allFeatures();

}  // namespace solvane::server

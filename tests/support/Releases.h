#pragma once

#include <vector>

#include "core/Feature.h"

namespace solvane::server {

/// The features as the first release had them. A database that they make is one that a player of that release
/// keeps, and the migrations since then are still to run on it.
std::vector<Feature> firstRelease();

}  // namespace solvane::server

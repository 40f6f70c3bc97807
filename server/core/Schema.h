#pragma once

#include <vector>

#include "core/Feature.h"

namespace solvane::server {

/// Runs the migrations that the database has not had yet. Throws if a newer server has written it.
void migrate(Installation& installation, const std::vector<Feature>& features);

}  // namespace solvane::server

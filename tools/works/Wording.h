#pragma once

#include <string>

#include "works/Composer.h"

namespace solvane::works {

/// A short name that hints at the idea and gives no move away. Several works can get the same.
std::string titleOf(const Draft& draft);

/// The solution, and a sentence on each thing that is worth seeing in it.
std::string descriptionOf(const Draft& draft);

}  // namespace solvane::works

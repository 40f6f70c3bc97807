#pragma once

#include <cstdlib>

#include "util/Number.h"

namespace solvane {

/// How hard a random trial tries: `usual`, which is quick, unless the environment variable asks for more.
inline int trialSetting(const char* variable, int usual) {
  const char* text = std::getenv(variable);
  return Number(text ? text : "").intOr(usual);
}

}  // namespace solvane

/*
 * Picks a user's folder from the environment: the named variable first, then `belowHome` under
 * HOME. An empty variable counts as unset.
 */
#include "util/UserFolders.h"

#include <cstdlib>
#include <stdexcept>

namespace solvane {

std::filesystem::path userFolder(const char* variable, const char* belowHome) {
  if (const char* named = std::getenv(variable); named && *named) return named;
  if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / belowHome;
  throw std::runtime_error("HOME is not set; name a folder with --data-dir");
}

}  // namespace solvane

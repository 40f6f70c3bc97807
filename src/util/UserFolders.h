#pragma once

#include <filesystem>

namespace solvane {

/// The folder that an XDG variable such as XDG_DATA_HOME names, or else the one below HOME that stands in for it,
/// such as ".local/share". Its name is taken as the bytes that the environment holds. With neither set, it throws a
/// std::runtime_error that asks for --data-dir, rather than put the player's data at the root of the filesystem.
std::filesystem::path userFolder(const char* variable, const char* belowHome);

}  // namespace solvane

#pragma once

#include <filesystem>

/// Folders and files that other users of the machine may not read, write or enter.
namespace solvane {

/// Makes the folder, and those missing above it, open to its owner alone; one that was there is closed to others too.
/// Returns false when that cannot be done.
bool makePrivateFolder(const std::filesystem::path& folder);

enum class IfMissing { Create, Leave };
/// Leaves the file readable and writable by its owner alone. Returns false when that cannot be done.
bool makePrivateFile(const std::filesystem::path& file, IfMissing ifMissing);

/// What another user could have written cannot be trusted, so it is not closed quietly. Throws a std::runtime_error
/// that names the path and says what to do when another user owns it or can write to it; one that is missing passes.
void requireOwnersAlone(const std::filesystem::path& path);

}  // namespace solvane

#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

/// Folders and files that other users of the machine may not read, write or enter.
namespace solvane {

/// A path that cannot be made private, and what is wrong with it: the system's reason, such as "Read-only file
/// system", or what the path is where it should be another kind. Its text is the path and the reason.
class PathTrouble : public std::runtime_error {
 public:
  PathTrouble(const std::filesystem::path& path, const std::string& reason)
      : std::runtime_error(path.string() + ": " + reason), path(path), reason(reason) {}

  std::filesystem::path path;
  std::string reason;
};

/// Makes the folder, and those missing above it, open to its owner alone; one that was there is closed to others too.
/// Throws a PathTrouble when that cannot be done.
void makePrivateFolder(const std::filesystem::path& folder);

enum class IfMissing { Create, Leave };
/// Leaves the file readable and writable by its owner alone. Throws a PathTrouble when that cannot be done.
void makePrivateFile(const std::filesystem::path& file, IfMissing ifMissing);

/// What another user could have written cannot be trusted, so it is not closed quietly. Throws a std::runtime_error
/// that names the path and says what to do when another user owns it or can write to it; one that is missing passes.
void requireOwnersAlone(const std::filesystem::path& path);

}  // namespace solvane

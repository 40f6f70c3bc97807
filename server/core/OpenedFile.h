#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>

namespace solvane::server {

/// A file as it was when it was opened, which tells whether its path still leads to it. A file that was removed, or
/// replaced by another under its name, goes on taking writes through what holds it open, but nobody will read them.
class OpenedFile {
 public:
  /// Takes the file that the path leads to now. Throws when there is none.
  explicit OpenedFile(std::filesystem::path path);

  /// Nothing while the path leads to the same file; otherwise what became of it, in a sentence that names the path.
  /// It costs one look at the file's attributes.
  std::optional<std::string> change() const;

 private:
  std::filesystem::path path_;
  dev_t device_ = 0;
  ino_t inode_ = 0;
};

}  // namespace solvane::server

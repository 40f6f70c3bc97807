/*
 * Remembers a file by its device and inode numbers, taken once in the constructor, and `change`
 * looks the path up again to compare them.
 */
#include "core/OpenedFile.h"

#include <sys/stat.h>

#include <cerrno>
#include <system_error>

namespace solvane::server {

OpenedFile::OpenedFile(std::filesystem::path path) : path_(std::move(path)) {
  struct stat now {};
  if (stat(path_.c_str(), &now) != 0) {
    throw std::system_error(errno, std::generic_category(), "cannot look at " + path_.string());
  }
  device_ = now.st_dev;
  inode_ = now.st_ino;
}

std::optional<std::string> OpenedFile::change() const {
  struct stat now {};
  if (stat(path_.c_str(), &now) != 0) {
    const std::error_code failure(errno, std::generic_category());
    if (failure == std::errc::no_such_file_or_directory) return path_.string() + " was removed";
    return "cannot look at " + path_.string() + ": " + failure.message();
  }
  // Inode numbers are unique only within one device, so both must match. Edits in place change
  // neither and go unreported.
  if (now.st_dev != device_ || now.st_ino != inode_) return path_.string() + " was replaced by another file";
  return std::nullopt;
}

}  // namespace solvane::server

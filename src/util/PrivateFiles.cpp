#include "util/PrivateFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace solvane {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kFolderMode = S_IRWXU;
constexpr mode_t kFileMode = S_IRUSR | S_IWUSR;

/// Created with the owner's mode from the start, so that nothing can be opened in it before it is closed to others.
bool createMissing(const fs::path& folder) {
  std::error_code error;
  if (folder.empty() || fs::exists(folder, error)) return !error;
  if (!createMissing(folder.parent_path())) return false;
  return ::mkdir(folder.c_str(), kFolderMode) == 0 || errno == EEXIST;
}

}  // namespace

bool makePrivateFolder(const fs::path& folder) {
  return createMissing(folder) && fs::is_directory(folder) && ::chmod(folder.c_str(), kFolderMode) == 0;
}

void requireOwnersAlone(const fs::path& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return;  // to be made for the owner alone
  if (status.st_uid != ::geteuid()) throw std::runtime_error(path.string() + " belongs to another user");
  if ((status.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
    throw std::runtime_error("other users can write to " + path.string() +
                             "; see that nothing in it was changed, then close it to them (chmod go-w)");
  }
}

bool makePrivateFile(const fs::path& file, IfMissing ifMissing) {
  if (ifMissing == IfMissing::Create) {
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, kFileMode);
    if (descriptor < 0) return false;
    ::close(descriptor);
  } else if (std::error_code error; !fs::exists(file, error)) {
    return !error;
  }
  return ::chmod(file.c_str(), kFileMode) == 0;
}

}  // namespace solvane

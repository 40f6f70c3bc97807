#include "util/PrivateFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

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

#include "util/PrivateFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace solvane {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kFolderMode = S_IRWXU;
constexpr mode_t kFileMode = S_IRUSR | S_IWUSR;

[[noreturn]] void fail(const fs::path& path, int error) {
  throw PathTrouble(path, std::generic_category().message(error));
}

/// What stands at a path where another kind was wanted.
std::string kindOf(mode_t mode) {
  if (S_ISREG(mode)) return "a file";
  if (S_ISDIR(mode)) return "a folder";
  return "neither a file nor a folder";
}

/// Created with the owner's mode from the start, so that nothing can be opened in it before it is closed to others.
/// Where a file stands in the way, above the folder or in its place, the trouble names that file.
void createMissing(const fs::path& folder) {
  if (folder.empty()) return;
  struct stat status {};
  if (::stat(folder.c_str(), &status) == 0) {
    if (!S_ISDIR(status.st_mode)) throw PathTrouble(folder, "it is " + kindOf(status.st_mode) + ", not a folder");
    return;
  }
  if (errno != ENOENT && errno != ENOTDIR) fail(folder, errno);
  createMissing(folder.parent_path());
  if (::mkdir(folder.c_str(), kFolderMode) != 0 && errno != EEXIST) fail(folder, errno);
}

}  // namespace

void makePrivateFolder(const fs::path& folder) {
  createMissing(folder);
  if (::chmod(folder.c_str(), kFolderMode) != 0) fail(folder, errno);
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

void makePrivateFile(const fs::path& file, IfMissing ifMissing) {
  struct stat status {};
  if (::stat(file.c_str(), &status) == 0) {
    if (!S_ISREG(status.st_mode)) throw PathTrouble(file, "it is " + kindOf(status.st_mode) + ", not a file");
  } else if (errno != ENOENT) {
    fail(file, errno);
  } else if (ifMissing == IfMissing::Leave) {
    return;
  } else if (const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, kFileMode); descriptor >= 0) {
    ::close(descriptor);
  } else {
    fail(file, errno);
  }
  if (::chmod(file.c_str(), kFileMode) != 0) fail(file, errno);
}

}  // namespace solvane

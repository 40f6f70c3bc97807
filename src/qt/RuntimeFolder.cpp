/*
 * Names a private per-user folder in the environment when the session names none. The folder is
 * created if needed, then checked, and the variable is set only if that check passes.
 */
#include "qt/RuntimeFolder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace solvane {
namespace {

constexpr const char* kVariable = "XDG_RUNTIME_DIR";
constexpr mode_t kPrivate = S_IRWXU;

std::string userName() {
  const passwd* user = ::getpwuid(::geteuid());
  return user ? user->pw_name : std::to_string(::geteuid());
}

// lstat does not follow a symbolic link, so a link at this path is refused even if it leads to a
// private folder.
bool isOwnPrivateFolder(const std::string& path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid() &&
         (status.st_mode & ALLPERMS) == kPrivate;
}

}  // namespace

bool provideRuntimeFolder() {
  if (const char* given = std::getenv(kVariable); given && *given) return true;
  std::error_code error;
  const std::filesystem::path temporary = std::filesystem::temp_directory_path(error);
  if (error) return false;
  const std::string folder = (temporary / ("runtime-" + userName())).string();
  ::mkdir(folder.c_str(), kPrivate);  // or it is there from an earlier start
  return isOwnPrivateFolder(folder) && ::setenv(kVariable, folder.c_str(), 1) == 0;
}

}  // namespace solvane

#pragma once

#include <system_error>

namespace solvane::server {

/// A thread that could not start, as when there is no room left for its stack.
struct CannotStartThread : std::system_error {
  explicit CannotStartThread(std::error_code code) : std::system_error(code, "cannot start a thread") {}
};

}  // namespace solvane::server

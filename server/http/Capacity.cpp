#include "http/Capacity.h"

#include <sys/resource.h>

#include <algorithm>
#include <cstddef>

#include "core/Rules.h"
#include "http/Connection.h"

namespace solvane::server {
namespace {

/// The standard streams, the database with its journals, the loop's own polling and timers, the acceptor, and room
/// for a connection that is being refused.
constexpr rlim_t kReservedDescriptors = 64;

}  // namespace

void raiseDescriptorLimit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= limit.rlim_max) return;
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_NOFILE, &limit);  // a limit that stays as it was only lowers the cap
}

int connectionCapacity() {
  // The memory that connections may hold bounds them anyway, each holding at least itself.
  constexpr rlim_t kByMemory = rules::kConnectionsMemory / sizeof(Connection);
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return 1;
  const rlim_t open = limit.rlim_cur == RLIM_INFINITY ? kByMemory : limit.rlim_cur;
  return static_cast<int>(std::clamp(open - std::min(open, kReservedDescriptors), rlim_t{1}, kByMemory));
}

}  // namespace solvane::server

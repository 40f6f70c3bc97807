/*
 * Doubles the first pause once for each start still inside the window, so with the default limits
 * two recent starts give 1000 ms.
 */
#include "qt/RestartPace.h"

#include <algorithm>

namespace solvane {

std::chrono::milliseconds RestartPace::next(Clock::time_point now) {
  while (!starts_.empty() && now - starts_.front() > limits_.window) starts_.pop_front();
  std::chrono::milliseconds pause = limits_.first;
  for (std::size_t start = 0; start < starts_.size() && pause < limits_.longest; ++start) pause *= 2;
  starts_.push_back(now);
  return std::min(pause, limits_.longest);
}

}  // namespace solvane

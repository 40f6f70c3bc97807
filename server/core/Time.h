#pragma once

#include <cstdint>
#include <string>

namespace solvane::server {

/// Seconds since the Unix epoch.
using Time = std::int64_t;

constexpr Time kDay = 24 * 60 * 60;

/// The wall clock, which the player may set at any moment, back or forward.
Time systemTime();

/// Seconds on a clock that only runs forward, whatever is done to the wall clock. Its zero is arbitrary, so a reading
/// means something only beside another of the same start of the server.
Time steadyTime();

/// A reading of the steady clock with the start of the server that took it.
struct SteadyTime {
  /// Tells one start of the server from another; never 0.
  std::int64_t serverStart = 0;
  Time seconds = 0;
};

/// The time on the player's own calendar, in a `strftime` format.
std::string timeText(Time time, const char* format);
inline std::string dateText(Time time) { return timeText(time, "%Y/%m/%d"); }

}  // namespace solvane::server

#pragma once

#include <cstdint>
#include <string>

namespace solvane::server {

/// Seconds since the Unix epoch.
using Time = std::int64_t;

constexpr Time kDay = 24 * 60 * 60;

Time systemTime();

/// The time on the player's own calendar, in a `strftime` format.
std::string timeText(Time time, const char* format);
inline std::string dateText(Time time) { return timeText(time, "%Y/%m/%d"); }

}  // namespace solvane::server

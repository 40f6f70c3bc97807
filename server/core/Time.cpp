/*
 * Reads the two clocks in whole seconds and writes a time out in the process's local time zone.
 */
#include "core/Time.h"

#include <array>
#include <chrono>
#include <ctime>

namespace solvane::server {

Time systemTime() { return std::time(nullptr); }

Time steadyTime() {
  const auto sinceZero = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::seconds>(sinceZero).count();
}

std::string timeText(Time time, const char* format) {
  const std::time_t seconds = time;
  std::tm local{};
  localtime_r(&seconds, &local);
  std::array<char, 64> text{};
  // `strftime` returns 0 when the text and its terminator exceed 64 bytes, which gives an empty
  // string.
  return {text.data(), std::strftime(text.data(), text.size(), format, &local)};
}

}  // namespace solvane::server

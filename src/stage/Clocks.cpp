/*
 * Gives the app either the machine's time or a time counted in frames, which moves only when
 * stepFrame is called.
 */
#include "stage/Clocks.h"

#include <chrono>
#include <ctime>

#include "stage/Stage.h"

namespace solvane {
namespace {

std::string twoDigits(std::int64_t value) { return (value < 10 ? "0" : "") + std::to_string(value); }

}  // namespace

std::int64_t SystemClock::milliseconds() const {
  // The steady clock is unaffected by changes to the system time.
  return std::chrono::steady_clock::now().time_since_epoch() / std::chrono::milliseconds(1);
}

std::string SystemClock::hourAndMinute() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return twoDigits(local.tm_hour) + ":" + twoDigits(local.tm_min);
}

// Multiplying first keeps the fraction until the end: at 18 frames a second, 1 frame gives 55 ms
// and 18 give 1000.
std::int64_t SteppedClock::milliseconds() const { return frames_ * 1000 / kFramesPerSecond; }

std::string SteppedClock::hourAndMinute() const {
  const std::int64_t minutes = milliseconds() / 60'000;
  return twoDigits(minutes / 60 % 24) + ":" + twoDigits(minutes % 60);
}

}  // namespace solvane

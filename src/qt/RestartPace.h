#pragma once

#include <chrono>
#include <deque>

namespace solvane {

/// How long to wait before starting a server again that has ended: a moment after an end now and then, and twice as
/// long for each start within the last minutes, up to a longest pause. So one that cannot start is tried at a slowing
/// pace for as long as the app runs, and one that comes back after a while is as quick as ever.
class RestartPace {
 public:
  using Clock = std::chrono::steady_clock;
  struct Limits {
    std::chrono::milliseconds first{250};
    std::chrono::milliseconds longest{30'000};
    std::chrono::minutes window{10};
  };

  explicit RestartPace(Limits limits) : limits_(limits) {}
  RestartPace() : RestartPace(Limits{}) {}

  /// The pause before the start that follows an end at `now`, which counts from then on.
  std::chrono::milliseconds next(Clock::time_point now);

 private:
  Limits limits_;
  std::deque<Clock::time_point> starts_;
};

}  // namespace solvane

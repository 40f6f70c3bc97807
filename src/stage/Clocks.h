#pragma once

#include "stage/Device.h"

namespace solvane {

class SystemClock : public Clock {
 public:
  std::int64_t milliseconds() const override;
  std::string hourAndMinute() const override;
};

/// Stands still but for the frames that are stepped by hand. It starts at midnight.
class SteppedClock : public Clock {
 public:
  void stepFrame() { ++frames_; }
  std::int64_t milliseconds() const override;
  std::string hourAndMinute() const override;

 private:
  std::int64_t frames_ = 0;
};

}  // namespace solvane

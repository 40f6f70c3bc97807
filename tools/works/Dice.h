#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace solvane::works {

/// Chance that a seed fixes on every platform, which the standard distributions do not promise.
class Dice {
 public:
  explicit Dice(std::uint64_t seed) : engine_(seed) {}

  /// From `low` to `high`, both included.
  int roll(int low, int high) { return low + static_cast<int>(engine_() % (high - low + 1)); }
  bool oneIn(int cases) { return roll(1, cases) == 1; }
  auto pick(const auto& choices) { return choices[roll(0, std::ssize(choices) - 1)]; }

 private:
  std::mt19937_64 engine_;
};

}  // namespace solvane::works

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <map>

#include "solver/Mate.h"
#include "solver/PositionText.h"
#include "works/Placement.h"

namespace solvane::server {
namespace {

using enum MateAnswer::Verdict;

constexpr int kNoMate = 0;
constexpr int kUndecided = -1;

/// Random positions by the plies of their shortest mate. Unlike the starter works, they were not picked for being easy
/// to solve.
const std::map<int, std::vector<std::string>>& samples() {
  static const auto kSamples = [] {
    constexpr int kPositions = 2000;
    constexpr std::uint64_t kNodes = 400'000;
    std::map<int, std::vector<std::string>> byLength;
    works::Dice dice(1);
    for (int i = 0; i < kPositions; ++i) {
      const std::string csv = csvOf(works::randomPosition(dice));
      const MateAnswer answer = findMate(csv, {}, kNodes);
      byLength[answer.verdict == Unknown ? kUndecided : static_cast<int>(answer.line.size())].push_back(csv);
    }
    return byLength;
  }();
  return kSamples;
}

double secondsToSolve(const std::string& csv) {
  const auto start = std::chrono::steady_clock::now();
  benchmark::DoNotOptimize(findMate(csv));
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// The time shown is the median over the positions, each searched from an empty table.
void solve(benchmark::State& state, int plies, std::size_t mostPositions = 1000) {
  std::vector<std::string> positions = samples().at(plies);
  state.counters["positions"] = positions.size();
  positions.resize(std::min(positions.size(), mostPositions));
  for ([[maybe_unused]] auto iteration : state) {
    std::vector<double> seconds;
    for (const std::string& csv : positions) seconds.push_back(secondsToSolve(csv));
    std::ranges::sort(seconds);
    state.SetIterationTime(seconds[seconds.size() / 2]);
    state.counters["slowest_ms"] = 1000 * seconds.back();
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_MB"] = usage.ru_maxrss / 1024.0;
}

void once(benchmark::internal::Benchmark* run) { run->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond); }

BENCHMARK_CAPTURE(solve, mateIn3, 3)->Apply(once);
BENCHMARK_CAPTURE(solve, mateIn7, 7)->Apply(once);
BENCHMARK_CAPTURE(solve, mateIn11, 11)->Apply(once);
BENCHMARK_CAPTURE(solve, mateIn13, 13)->Apply(once);
BENCHMARK_CAPTURE(solve, noMate, kNoMate)->Apply(once);
// These mostly use up the default budget, and so show its time and memory.
BENCHMARK_CAPTURE(solve, hardest, kUndecided, 5)->Apply(once);

}  // namespace
}  // namespace solvane::server

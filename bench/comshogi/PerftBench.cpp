/*
 * Times a full count of the leaves of the move tree from three positions, and compares each count
 * with the last one stored for its position.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>

#include "comshogi/Perft.h"
#include "comshogi/PerftPositions.h"
#include "comshogi/ShogiUtil.h"

namespace solvane {
namespace {

/// Leaves a second at the deepest known depth. A wrong count ends the run with a failure.
void deepPerft(benchmark::State& state, const PerftPosition& position) {
  const Ban ban = ShogiUtil::getBanByCsvAndTc(position.csv, position.tc).value();
  // The number of stored counts is also the depth searched, so with five entries the fifth is the
  // count for depth 5.
  const std::uint64_t expected = position.counts.back();
  for ([[maybe_unused]] auto iteration : state) {
    const std::uint64_t leaves = perft(ban, position.counts.size());
    if (leaves != expected) {
      std::cerr << "perft counted " << leaves << " instead of " << expected << " for " << position.csv << '\n';
      std::exit(EXIT_FAILURE);
    }
  }
  // The library multiplies this by the iterations and divides by the time, which gives leaves per
  // second.
  state.counters["leaves"] = benchmark::Counter(expected, benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK_CAPTURE(deepPerft, opening, kOpening)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(deepPerft, middleGame, kMiddleGame)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(deepPerft, mostMoves, kMostMoves)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace solvane

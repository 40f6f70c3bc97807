#include <benchmark/benchmark.h>

#include <algorithm>

#include "create/sakui/CheckRows.h"
#include "solver/Problems.h"

namespace solvane {
namespace {

/// A king in the open among thirty pieces, long checks from afar, and something of every kind to put in their way.
constexpr std::string_view kCrowded =
    "k55 +R91 B28 G32 S76 N37 N68 L19 +P73 P47 P84 P15 P96 g81 s21 s12 l93 l11 p62 p33 p24 p87 p97 p17 +p78 +p39 p41"
    " R* B* G* S* N* L* P*";

void listChecksAndReplies(benchmark::State& state) {
  const std::string csv = server::problem(kCrowded);
  std::size_t checks = 0;
  std::size_t replies = 0;
  for (auto _ : state) {
    checks = replies = 0;
    for (const std::string& check : checksOf(csv)) {
      ++checks;
      replies += std::ranges::count(getResponseCsvs(csv, check).xyxyns, '@');
    }
  }
  state.counters["checks"] = static_cast<double>(checks);
  state.counters["replies"] = static_cast<double>(replies);
}
BENCHMARK(listChecksAndReplies)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace solvane

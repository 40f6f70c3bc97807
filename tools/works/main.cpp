#include <cstdlib>
#include <iostream>
#include <limits>

#include "util/Number.h"
#include "works/Collection.h"

int main(int argc, char** argv) {
  using namespace solvane;
  constexpr int kMaxThreads = 256;
  const auto seed = Number(argc > 1 ? argv[1] : "").within(0, std::numeric_limits<int>::max());
  const auto threads = Number(argc > 2 ? argv[2] : "1").within(1, kMaxThreads);
  if (!seed || !threads || argc > 3) {
    std::cerr << "usage: solvane-works SEED [THREADS] > starter-works.txt\n";
    return EXIT_FAILURE;
  }

  const auto drafts = works::composeAll(works::kStarterQuotas, *seed, *threads);
  std::cout << "# The starter works, as \"solvane-works " << *seed
            << "\" composed them. solver/Work.h tells the format.\n";
  for (const server::Work& work : works::collect(works::kStarterQuotas, drafts)) std::cout << '\n' << workText(work);
  return std::cout.flush() ? EXIT_SUCCESS : EXIT_FAILURE;
}

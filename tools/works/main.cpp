#include <cstdlib>
#include <iostream>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <string_view>

#include "util/Number.h"
#include "works/Collection.h"
#include "works/Rewording.h"

namespace {

constexpr std::string_view kUsage =
    "usage: solvane-works SEED [THREADS] > starter-works.txt\n"
    "       solvane-works reword < starter-works.txt > reworded.txt\n"
    "The first composes the starter works from SEED on THREADS threads, 1 unless given; the second writes their\n"
    "explanations anew.\n";

int compose(const char* seedText, const char* threadsText) {
  using namespace solvane;
  constexpr int kMaxThreads = 256;
  const auto seed = Number(seedText).within(0, std::numeric_limits<int>::max());
  const auto threads = Number(threadsText).within(1, kMaxThreads);
  if (!seed || !threads) {
    std::cerr << kUsage;
    return EXIT_FAILURE;
  }
  const auto drafts = works::composeAll(works::kStarterQuotas, *seed, *threads);
  std::cout << "# The starter works, as \"solvane-works " << *seed
            << "\" composed them. solver/Work.h tells the format.\n";
  for (const server::Work& work : works::collect(works::kStarterQuotas, drafts)) std::cout << '\n' << workText(work);
  return std::cout.flush() ? EXIT_SUCCESS : EXIT_FAILURE;
}

/// Writes the explanations of stored works anew, for when their wording changes.
int reword() {
  const std::string text(std::istreambuf_iterator<char>(std::cin), {});
  try {
    std::cout << solvane::works::rewordedText(text);
  } catch (const std::runtime_error& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
  }
  return std::cout.flush() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == "--help") {
    std::cout << kUsage;
    return EXIT_SUCCESS;
  }
  if (argc == 2 && std::string_view(argv[1]) == "reword") return reword();
  if (argc == 2 || argc == 3) return compose(argv[1], argc > 2 ? argv[2] : "1");
  std::cerr << kUsage;
  return EXIT_FAILURE;
}

/*
 * Chooses between composing works from a seed and rewording stored ones read from standard input.
 * Works go to standard output and complaints to standard error, so the output can be sent straight
 * to a file. Each path returns its exit status up to `main`.
 */
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "util/CommandLine.h"
#include "util/Number.h"
#include "works/Collection.h"
#include "works/Rewording.h"

namespace {

constexpr std::string_view kUsage =
    "usage: solvane-works SEED [THREADS] > starter-works.txt\n"
    "       solvane-works reword < starter-works.txt > reworded.txt\n"
    "The first composes the starter works from SEED on THREADS threads, 1 unless given; the second writes their\n"
    "explanations anew.\n";

int refuse(const std::string& why) {
  std::cerr << solvane::usageRefusal("solvane-works", why) << '\n';
  return solvane::kUsageStatus;
}

int compose(const char* seedText, const char* threadsText) {
  using namespace solvane;
  constexpr int kMaxThreads = 256;
  const auto seed = Number(seedText).within(0, std::numeric_limits<int>::max());
  const auto threads = Number(threadsText).within(1, kMaxThreads);
  if (!seed) return refuse("SEED needs a whole number, not \"" + std::string(seedText) + "\"");
  if (!threads) {
    return refuse("THREADS needs a whole number from 1 to " + std::to_string(kMaxThreads) + ", not \"" +
                  std::string(threadsText) + "\"");
  }
  const auto drafts = works::composeAll(works::kStarterQuotas, *seed, *threads);
  // Only the seed is named, since the number of threads does not change the result. `rewordedText`
  // carries these `#` lines over.
  std::cout << "# The starter works, as \"solvane-works " << *seed
            << "\" composed them. solver/Work.h tells the format.\n";
  for (const server::Work& work : works::collect(works::kStarterQuotas, drafts)) std::cout << '\n' << workText(work);
  // Flushing first brings out a late write error, such as a full disk, in the exit status.
  return std::cout.flush() ? EXIT_SUCCESS : EXIT_FAILURE;
}

/// Writes the explanations of stored works anew, for when their wording changes.
int reword() {
  const std::string text(std::istreambuf_iterator<char>(std::cin), {});
  try {
    // The whole text is built before any is written, so a failure leaves standard output empty.
    std::cout << solvane::works::rewordedText(text);
  } catch (const std::runtime_error& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
  }
  return std::cout.flush() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace solvane;
  const std::vector<std::string_view> words(argv + 1, argv + argc);
  if (std::ranges::any_of(words, isHelpOption)) {
    std::cout << kUsage;
    return EXIT_SUCCESS;
  }
  // This runs before any number is read, so a SEED of -5 is refused as an unknown option.
  const auto option = std::ranges::find_if(words, [](std::string_view word) { return word.starts_with('-'); });
  if (option != words.end()) return refuse("unknown option " + std::string(*option));
  // The word counts only when it stands alone: `reword 4` goes on to `compose`, which refuses
  // "reword" as a SEED.
  if (words.size() == 1 && words[0] == "reword") return reword();
  if (words.size() == 1 || words.size() == 2) return compose(argv[1], argc > 2 ? argv[2] : "1");
  return refuse(words.empty() ? "a SEED, or reword, is needed" : "at most SEED and THREADS are taken");
}

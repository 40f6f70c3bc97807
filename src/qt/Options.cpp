/*
 * Reads the arguments from left to right into Options; an option given twice keeps its last value.
 */
#include "qt/Options.h"

#include <climits>

#include "util/CommandLine.h"
#include "util/Number.h"

namespace solvane {

Options Options::parse(const std::vector<std::string>& arguments, bool takesSeed) {
  Options options;
  for (auto next = arguments.begin(); next != arguments.end();) {
    const std::string& option = *next++;
    // Takes the next argument, even one that starts with dashes, and steps past it, so the loop
    // does not read it as an option.
    const auto value = [&] {
      if (next == arguments.end() || next->empty()) throw UsageError(option + " needs a value");
      return *next++;
    };

    if (isHelpOption(option)) {
      options.help = true;
    } else if (option == "--server") {
      options.server = value();
    } else if (option == "--data-dir") {
      options.dataDir = value();
    } else if (option == "--seed" && takesSeed) {
      options.seed = Number(value()).within(0, INT_MAX);
      // Asks whether a number is there at all, so a seed of 0 passes.
      if (!options.seed) throw UsageError("--seed needs a whole number");
    } else {
      throw UsageError("unknown option " + option);
    }
  }
  return options;
}

}  // namespace solvane

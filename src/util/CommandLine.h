#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace solvane {

/// A command line that cannot be followed, and why. Every program says so in one line and ends with kUsageStatus.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

inline constexpr int kUsageStatus = 2;

inline bool isHelpOption(std::string_view word) { return word == "--help" || word == "-h"; }

/// The line that names the fault and points to the help, such as "prog: unknown option -x (see prog --help)".
inline std::string usageRefusal(std::string_view program, std::string_view why) {
  return std::string(program) + ": " + std::string(why) + " (see " + std::string(program) + " --help)";
}

}  // namespace solvane

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace solvane {

/// The command line of `solvane` and `solvane-drive`.
struct Options {
  std::string server;
  std::string dataDir;
  std::optional<std::uint64_t> seed;
  bool help = false;

  /// Throws a UsageError that names the bad option.
  static Options parse(const std::vector<std::string>& arguments, bool takesSeed);
};

}  // namespace solvane

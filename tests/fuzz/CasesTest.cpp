#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "fuzz/Targets.h"

namespace solvane {
namespace {

/// The cases are where fuzzing starts from, and whatever once broke something.
TEST(FuzzCases, BreakNothing) {
  for (const auto& [name, target] : fuzzTargets()) {
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(FUZZ_CASES) / name)) {
      std::ifstream file(entry.path());
      const std::string input(std::istreambuf_iterator<char>(file), {});
      EXPECT_NO_THROW(target(input)) << entry.path();
    }
  }
}

}  // namespace
}  // namespace solvane

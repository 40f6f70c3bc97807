// libFuzzer's entry. The variable SOLVANE_FUZZ names the target; scripts/fuzz sets it.

#include <cstdlib>

#include "fuzz/Targets.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  static const solvane::FuzzTarget target = solvane::fuzzTargets().at(std::getenv("SOLVANE_FUZZ"));
  target({data, size});
  return 0;
}

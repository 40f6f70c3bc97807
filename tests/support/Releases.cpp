#include "support/Releases.h"

#include "features/Features.h"

namespace solvane::server {
namespace {

/// How many migrations of the works the first release had.
constexpr std::size_t kFirstWorkMigrations = 1;

}  // namespace

std::vector<Feature> firstRelease() {
  std::vector<Feature> features = allFeatures();
  for (Feature& feature : features) {
    if (feature.name == "works") feature.migrations.resize(kFirstWorkMigrations);
  }
  return features;
}

}  // namespace solvane::server

// The works that a new database starts with.

#include "features/works/StarterWorks.h"

#include "core/Feature.h"
#include "features/accounts/User.h"
#include "features/works/Catalog.h"

namespace solvane::server {
namespace {

void publishStarterWorks(Installation& installation) {
  const auto& given = installation.options.starterWorks;
  // Works given in the options replace the embedded ones altogether, so a list that is given but
  // empty publishes nothing. Publishing follows the list, and so do the numbers.
  for (const Work& work : given ? *given : readWorks(starterWorksText())) {
    publishWork(installation.db, kHouseAuthor, work, installation.now);
  }
}

}  // namespace

Feature starterFeature() { return {"starter works", {publishStarterWorks}, {}}; }

}  // namespace solvane::server

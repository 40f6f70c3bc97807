#pragma once

#include <algorithm>
#include <list>

#include "shell/OrvoConnector.h"

namespace solvane {

/// For requests that must not replace one another: the server has saved or charged whether or not its reply is heard.
class ChannelPool {
 public:
  explicit ChannelPool(Clip& owner) : owner_(owner) {}

  /// A channel that has no request out.
  OrvoConnector& idle() {
    const auto found = std::ranges::find(channels_, false, &OrvoConnector::isLoading);
    return found != channels_.end() ? *found : channels_.emplace_back(owner_);
  }

 private:
  Clip& owner_;
  std::list<OrvoConnector> channels_;
};

}  // namespace solvane

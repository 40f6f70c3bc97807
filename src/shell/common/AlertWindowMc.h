#pragma once

#include <string_view>

#include "shell/common/NoticeMc.h"

namespace solvane {

/// A passing message of any wording.
class AlertWindowMc : public NoticeMc {
 public:
  explicit AlertWindowMc(Seat seat);

  void tell(std::string_view message);
};

}  // namespace solvane

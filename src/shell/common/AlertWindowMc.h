#pragma once

#include "art/Effects.h"
#include "stage/TextField.h"

namespace solvane {

/// A passing message of any wording.
class AlertWindowMc : public art::PassingEffect {
 public:
  explicit AlertWindowMc(Seat seat);

  TextField& alertTxt;

  void tell(std::string_view message);
};

}  // namespace solvane

#pragma once

#include <string_view>

#include "art/Effects.h"
#include "stage/TextField.h"

namespace solvane {

/// A passing message of any wording. It speaks where the other notices do, in the toast band, in a plate of its own
/// that lies over the toast's, and it gives way to the login form as they do.
class AlertWindowMc : public art::PassingEffect {
 public:
  explicit AlertWindowMc(Seat seat);

  TextField& alertTxt;

  void tell(std::string_view message);

 private:
  int told_ = 0;
};

}  // namespace solvane

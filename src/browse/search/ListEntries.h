#pragma once

#include "art/Button.h"

// Ways into the lists of works, which any screen may hold.

namespace solvane {

/// Opens the search menu.
struct BtnWorklistMc : art::Button {
  explicit BtnWorklistMc(Seat seat);
};

struct BtnBookMarkMc : art::Button {
  explicit BtnBookMarkMc(Seat seat);
};

struct BtnAnswerFlgOnMc : art::Button {
  explicit BtnAnswerFlgOnMc(Seat seat);
};

}  // namespace solvane

#pragma once

#include "stage/TextField.h"

namespace solvane {

/// The mascot and what it says.
class ToastMc : public Clip {
 public:
  enum GuestMarker { NoGuest = 1, Guest = 2 };

  /// Its text ends at `textEnd`, where the loading indicators begin.
  ToastMc(Seat seat, double textEnd);

  TextField& msg;
  /// Played for a guest: it blinks, then stays as a reminder that the account has no name yet.
  Clip& guest_effect_mc;
};

}  // namespace solvane

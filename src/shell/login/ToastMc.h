#pragma once

#include "art/Effects.h"
#include "stage/TextField.h"

namespace solvane {

/// The mascot and what it says: a greeting, or for a while a passing notice in its place.
class ToastMc : public Clip {
 public:
  enum GuestMarker { NoGuest = 1, Guest = 2 };

  /// Its text ends at `textEnd`, where the loading indicators begin.
  ToastMc(Seat seat, double textEnd);

  TextField& msg;
  /// Played for a guest: it blinks, then stays as a reminder that the account has no name yet.
  Clip& guest_effect_mc;
  /// The passing notice, over the greeting's place.
  art::PassingEffect& notice_mc;
  /// Two lines of body text at most, for the band is no higher.
  TextField& noticeTxt;

  /// Shows the notice until `lastFrame`, after any that is showing. Returns what `end` takes.
  int tell(std::string_view words, art::Icon icon, int lastFrame);
  /// Ends that notice, if it is still the one showing.
  void end(int told);

 private:
  art::Icon icon_ = art::Icon::None;
  int told_ = 0;
};

}  // namespace solvane

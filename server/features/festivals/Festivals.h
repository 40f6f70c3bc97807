#pragma once

#include "core/Request.h"

namespace solvane::server {

/// The id of a festival that the sender may look at and play. Refuses the request for any other.
Id openFestival(Request& request, Id festivalId);

/// The festival and the user's standing in it, as the festival detail shows them.
FormVars festivalRecord(Database& db, Id festivalId, Id userId);

int flagsLeft(Database& db, Id festivalId);

}  // namespace solvane::server

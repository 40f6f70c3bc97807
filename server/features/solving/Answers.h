#pragma once

#include "core/Request.h"

namespace solvane::server {

/// The place of a solving time on a work. Equal times share a place.
int timeRank(Database& db, Id workId, int seconds);

/// Notes that the sender is starting on a work, so that the next report is a new solve and not a resend.
void beginAttempt(Request& request);

}  // namespace solvane::server

#pragma once

#include "core/Request.h"

namespace solvane::server {

/// Adds the request's `comment` to the work, unless it is blank or the sender has posted it there before.
void postComment(Request& request, Id workId);

}  // namespace solvane::server

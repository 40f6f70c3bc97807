#pragma once

#include "core/Request.h"

namespace solvane::server {

/// Judges the creation that the request sends. A sound, new one is published; any other stays unsent. Either way its
/// message tells the creator.
FormVars sendCreation(Request& request);

/// Stores the four pre-tags of a creation, and shows them on its work once there is one.
FormVars savePreTags(Request& request);

}  // namespace solvane::server

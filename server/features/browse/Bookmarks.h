#pragma once

#include "core/Request.h"

namespace solvane::server {

/// Bookmarks the work for the sender, if it is not yet.
void addBookmark(Request& request, Id workId);

}  // namespace solvane::server

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/Request.h"
#include "solver/Work.h"

namespace solvane::server {

/// Adds a work to the catalogue under the next number, which it returns. Its tags are locked as the author's.
Id publishWork(Database& db, Id authorId, const Work& work, Time now);

/// Number, title and author of the first work that has this position or its mirror image.
std::optional<std::string> findTwin(Database& db, std::string_view csv, Id exceptWork = 0);

/// A work, and how the sender of a request stands to it.
struct WorkAccess {
  Id id;
  int level;
  bool own;
  bool answered;
};

/// Refuses the request when there is no such work, or when it is still locked for the sender's level.
WorkAccess openWork(Request& request, Id workId);

/// Whether a variation of the work's stored solution begins with the move.
bool startsSolution(Database& db, Id workId, std::string_view move);

}  // namespace solvane::server

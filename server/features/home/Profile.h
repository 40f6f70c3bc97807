#pragma once

#include <string>

#include "core/Request.h"

namespace solvane::server {

/// The sender's record, as every login reply carries it.
FormVars userRecord(Request& request);

int publishedCount(Database& db, Id authorId);

/// The text of the news line: the latest first solve on this server.
std::string newsLine(Database& db);

}  // namespace solvane::server

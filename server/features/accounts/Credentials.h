#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/Database.h"

namespace solvane::server {

/// An Argon2id hash with its salt and parameters. Slow on purpose, as is `passwordMatches`.
std::string hashPassword(std::string_view password);
bool passwordMatches(const std::string& hash, std::string_view password);

/// Returns a new session key; only its hash is kept. A key is withdrawn when its account takes a new password, but
/// never the one that asked for that, so a lost reply locks nobody out; and when it is no longer among the account's
/// newest.
std::string openSession(Database& db, Id userId);
std::optional<Id> sessionOwner(Database& db, std::string_view key);
void endOtherSessions(Database& db, Id userId, std::string_view keptKey);

}  // namespace solvane::server

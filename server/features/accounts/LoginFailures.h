#pragma once

#include "core/Database.h"
#include "core/Time.h"

/// Failed logins by name, which slow down whoever guesses a password. The numbers are in core/Rules.h.
namespace solvane::server {

inline constexpr const char* kLoginFailuresTable = R"sql(
  CREATE TABLE login_failures (
    user_id INTEGER NOT NULL REFERENCES users,
    failed_at INTEGER NOT NULL
  ) STRICT;
  CREATE INDEX login_failures_by_user ON login_failures (user_id, failed_at);
)sql";

/// Whether the user's logins are refused at this moment, whatever the password. It writes nothing.
bool refusesLogins(Database& db, Id userId, Time now);
/// Failures dated after `now` were made while the clock ran ahead. Dated now instead, they close the name for the
/// usual while once the clock is set right, rather than until it reaches their dates again.
void redateLoginFailures(Database& db, Id userId, Time now);
/// Redates the earlier ones too.
void recordLoginFailure(Database& db, Id userId, Time now);
void forgetLoginFailures(Database& db, Id userId);

}  // namespace solvane::server

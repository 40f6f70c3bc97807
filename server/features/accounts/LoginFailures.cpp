/*
 * Counts an account's failed logins within a sliding window and refuses more once the allowed
 * number is reached. Recording redates, prunes and inserts in that order, so what stays for a user
 * is what the window still covers.
 */
#include "features/accounts/LoginFailures.h"

#include "core/Rules.h"

namespace solvane::server {
namespace {

Time windowStart(Time now) { return now - rules::kLoginFailureWindow; }

}  // namespace

bool refusesLogins(Database& db, Id userId, Time now) {
  return db.count("SELECT count(*) FROM login_failures WHERE user_id = ? AND failed_at > ?", userId,
                  windowStart(now)) >= rules::kLoginFailuresAllowed;
}

void redateLoginFailures(Database& db, Id userId, Time now) {
  db.run("UPDATE login_failures SET failed_at = ?1 WHERE user_id = ?2 AND failed_at > ?1", now, userId);
}

void recordLoginFailure(Database& db, Id userId, Time now) {
  redateLoginFailures(db, userId, now);
  // The cut falls where refusesLogins stops counting: a failure dated exactly at the window's
  // start is out for both.
  db.run("DELETE FROM login_failures WHERE user_id = ? AND failed_at <= ?", userId, windowStart(now));
  db.run("INSERT INTO login_failures (user_id, failed_at) VALUES (?, ?)", userId, now);
}

void forgetLoginFailures(Database& db, Id userId) { db.run("DELETE FROM login_failures WHERE user_id = ?", userId); }

}  // namespace solvane::server

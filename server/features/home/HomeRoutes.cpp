// What the home screen shows.

#include "core/Feature.h"
#include "core/Rules.h"
#include "features/accounts/User.h"
#include "features/home/Profile.h"

namespace solvane::server {
namespace {

/// The works that user ?1 can still earn something from: unanswered, and by someone else.
const std::string kUnsolved =
    "SELECT id FROM works WHERE author_id <> ?1"
    " AND NOT EXISTS (SELECT 1 FROM answers WHERE user_id = ?1 AND work_id = works.id)";

/// The home screen opens its works without a look at their level, so it is offered only these. The "+" keeps SQLite
/// off the level index, with which it would sort them all before it could stop at the first few.
const std::string kNewestWithinReach = kUnsolved + " AND +level <= ?2 AND published_at > ?3 ORDER BY id DESC LIMIT ?4";

/// The first of the hardest works within reach; 0 when none is left.
int recommendedWork(Database& db, const User& user) {
  for (int level = user.level; level >= 1; --level) {
    if (const auto id = db.first<int>(kUnsolved + " AND level = ?2 ORDER BY id LIMIT 1", user.id, level)) return *id;
  }
  return 0;
}

int newestWork(Database& db, const User& user) { return db.count(kNewestWithinReach, user.id, user.level, 0, 1); }

int newWorkCount(Database& db, const User& user, Time now) {
  return db.count("SELECT count(*) FROM (" + kNewestWithinReach + ")", user.id, user.level, now - rules::kNewWorkAge,
                  rules::kMaxNewWorks);
}

FormVars getFirstInfo(Request& request) {
  Database& db = request.db;
  const User user = userOf(request);
  FormVars reply{
      {"userId", user.id},
      {"rc", recommendedWork(db, user)},
      {"nw", newestWork(db, user)},
      {"cnt", newWorkCount(db, user, request.now)},
      {"wc", db.count("SELECT count(*) FROM works")},
      {"mc", publishedCount(db, user.id)},
      {"tc", user.coins},
      {"ab1", user.lights},
      {"ab2", user.extraSlots},
      {"bl", db.exists("SELECT 1 FROM blocks WHERE user_id = ? LIMIT 1", user.id)},
  };
  reply.setText("last", newsLine(db));
  return reply;
}

}  // namespace

Feature homeFeature() { return {"home", {}, {{"users/getFirstInfo/", getFirstInfo}}}; }

}  // namespace solvane::server

// What the home screen shows.

#include "core/Feature.h"
#include "core/Rules.h"
#include "features/accounts/User.h"
#include "features/home/Profile.h"
#include "features/works/WorkList.h"

namespace solvane::server {
namespace {

/// The home screen opens its works without a look at their level, so it is offered only these.
const std::string kWithinReach = kUnsolvedWorks + " AND level <= ?2";

/// The first of the hardest works within reach; 0 when none is left.
int recommendedWork(Database& db, const User& user) {
  return db.count(kWithinReach + " ORDER BY level DESC, id LIMIT 1", user.id, user.level);
}

int newestWork(Database& db, const User& user) {
  return db.count(kWithinReach + " ORDER BY id DESC LIMIT 1", user.id, user.level);
}

int newWorkCount(Database& db, const User& user, Time now) {
  return db.count("SELECT count(*) FROM (" + kWithinReach + " AND published_at > ?3 LIMIT ?4)", user.id, user.level,
                  now - rules::kNewWorkAge, rules::kMaxNewWorks);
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

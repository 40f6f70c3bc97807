/*
 * Takes in solved works and pays for them, stores ratings, and sells lights. `sendAnswerInfo`
 * credits a first solve, notes it in `last_reports`, and then builds the reply from the stored
 * rows, so a repeated report is answered without being paid twice. `beginAttempt` deletes that
 * note, after which solving the same work again brings an empty result.
 */
#include "features/solving/Answers.h"

#include <algorithm>

#include "core/Feature.h"
#include "core/Rules.h"
#include "features/accounts/User.h"
#include "features/browse/Bookmarks.h"
#include "features/browse/Comments.h"
#include "features/home/Profile.h"
#include "features/works/Catalog.h"

namespace solvane::server {
namespace {

// One answer for each user and work, and one holder for each clear rank of a work: the unique
// pairs make a second credit fail instead of paying again. `last_reports` is keyed by the user
// alone, so it holds one work at most for each.
constexpr const char* kTables = R"sql(
  CREATE TABLE answers (  -- first solves only
    id INTEGER PRIMARY KEY,
    user_id INTEGER NOT NULL REFERENCES users,
    work_id INTEGER NOT NULL REFERENCES works,
    level INTEGER NOT NULL,  -- of the work
    seconds INTEGER,  -- none when a light helped
    clear_rank INTEGER NOT NULL,
    experience INTEGER NOT NULL,
    stars INTEGER,
    solved_at INTEGER NOT NULL,
    UNIQUE (user_id, work_id),
    UNIQUE (work_id, clear_rank)
  ) STRICT;
  CREATE INDEX answers_by_time ON answers (work_id, seconds);
  CREATE INDEX answers_by_level ON answers (user_id, level, work_id);
  CREATE INDEX answers_by_user ON answers (user_id);

  CREATE TABLE last_reports (  -- the first solve that a player may still send again
    user_id INTEGER PRIMARY KEY REFERENCES users,
    work_id INTEGER NOT NULL REFERENCES works
  ) STRICT;
)sql";

/// Values of the reply's `second` that are no times.
constexpr int kEarnsNothing = 0;
// Stands in for missing seconds. Real times must stay below it, as `firstSolveResult` tells the
// two apart by this value.
constexpr int kNoTimeRank = 99999;

// Must run once at most for a user and work; the caller checks that the work is neither answered
// nor the user's own.
void creditFirstSolve(Request& request, const WorkAccess& work, int seconds) {
  Database& db = request.db;
  // A player who holds a light spends one here, and the solve is then stored without a time. With
  // none left no row matches, and the time counts.
  const bool lit = db.run("UPDATE users SET lights = lights - 1 WHERE id = ? AND lights > 0", request.userId) > 0;
  // One past the highest rank given so far: after rank 4 comes 5.
  const int clearRank = db.count("SELECT max(clear_rank) FROM answers WHERE work_id = ?", work.id) + 1;
  const int experience = rules::experienceFor(work.level);

  db.run(
      "INSERT INTO answers (user_id, work_id, level, seconds, clear_rank, experience, solved_at)"
      " VALUES (?, ?, ?, ?, ?, ?, ?)",
      request.userId, work.id, work.level, lit ? std::nullopt : std::optional(seconds), clearRank, experience,
      request.now);
  // Replaces the note of an earlier work, so only the latest first solve can be reported again.
  db.run("REPLACE INTO last_reports (user_id, work_id) VALUES (?, ?)", request.userId, work.id);
  grantExperience(request, experience);
  grantCoins(request, rules::kFirstSolveCoins, "作品No." + std::to_string(work.id) + "に正解");
}

/// The result of the user's first solve, which is already credited. The app adds `ex` to `totalex` itself.
FormVars firstSolveResult(Database& db, const User& user, Id workId) {
  // The row must exist, since the note in `last_reports` is written together with it.
  const auto [seconds, clearRank, experience] = required(db.first<int, int, int>(
      "SELECT ifnull(seconds, ?), clear_rank, experience FROM answers WHERE user_id = ? AND work_id = ?", kNoTimeRank,
      user.id, workId));
  // Taken back out of the present total: with 130 points of which this solve gave 30, `totalex` is
  // 100, and `lvup` compares the level now with that at 100. This works for the latest credited
  // solve only, which is why older ones are not noted.
  const int before = user.experience - experience;
  return {{"second", seconds},      {"timerank", seconds == kNoTimeRank ? 0 : timeRank(db, workId, seconds)},
          {"clearrank", clearRank}, {"ex", experience},
          {"totalex", before},      {"lvup", user.level > rules::levelAt(before)}};
}

FormVars emptyResult(const User& user) {
  return {{"second", kEarnsNothing},    {"timerank", 0}, {"clearrank", 0}, {"ex", 0},
          {"totalex", user.experience}, {"lvup", 0}};
}

/// A resend gets the reply that was lost. A work solved again, or by its own author, earns nothing.
FormVars sendAnswerInfo(Request& request) {
  Database& db = request.db;
  const WorkAccess work = openWork(request, request.positive("work_id"));
  // At least 1, because a `second` of 0 in the reply means that nothing was earned.
  const int seconds = std::max(1, request.number("second", 0, rules::kMaxSolveSeconds));
  // Checked before anything is credited, so a refused answer changes nothing.
  require(startsSolution(db, work.id, request.form.get("ans_hand")));

  if (!work.answered && !work.own) creditFirstSolve(request, work, seconds);

  // Read after the credit, so that the level, lights and coins in the reply are the new ones.
  const User user = userOf(request);
  // True right after a credit and also for a resend, when the work already counts as answered but
  // its note is still there.
  const bool counts = db.exists("SELECT 1 FROM last_reports WHERE user_id = ? AND work_id = ?", user.id, work.id);
  FormVars reply = counts ? firstSolveResult(db, user, work.id) : emptyResult(user);
  reply.set("lv", user.level);
  reply.set("ab1", user.lights);
  reply.set("tc", user.coins);
  reply.setText("last", newsLine(db));
  return reply;
}

/// No stars leave an earlier rating as it is, and an unticked box an earlier bookmark. An author's stars are ignored.
FormVars sendEstimateInfo(Request& request) {
  const WorkAccess work = openWork(request, request.positive("work_id"));
  // Rating and commenting are for those who know the solution: a solver or the author.
  require(work.answered || work.own, Refusal::NotAllowed);

  if (const int stars = request.number("estimate", 0, rules::kMaxStars); stars > 0) {
    request.db.run("UPDATE answers SET stars = ? WHERE user_id = ? AND work_id = ?", stars, request.userId, work.id);
  }
  if (request.number("book", 0, 1) == 1) addBookmark(request, work.id);
  postComment(request, work.id);
  return {{"res", 1}};
}

FormVars buyLights(Request& request) {
  const User before = userOf(request);
  const int lights = before.lights + rules::kLightsPerPurchase;
  // The whole pack has to fit: with a limit of 10 and packs of 3, a player with 8 lights is
  // refused.
  const bool offered = before.level >= rules::kLightLevel && lights <= rules::kMaxLights;
  // The offer is tested first, so a player who may not buy is not charged.
  if (!offered || !chargeCoins(request, rules::kLightPrice, "ライトの購入")) return {{"res", 0}};

  request.db.run("UPDATE users SET lights = ? WHERE id = ?", lights, request.userId);
  return {{"res", 1}, {"ab1", lights}, {"tc", userOf(request).coins}};
}

}  // namespace

// Equal times share a rank, and answers without a time are not counted: among 30, 40, 40 and 55
// seconds, 40 is second and 55 fourth.
int timeRank(Database& db, Id workId, int seconds) {
  return 1 + db.count("SELECT count(*) FROM answers WHERE work_id = ? AND seconds < ?", workId, seconds);
}

// Ends the chance to resend: a report after this belongs to a new attempt, and an old work must
// not show its first reward again.
void beginAttempt(Request& request) { request.db.run("DELETE FROM last_reports WHERE user_id = ?", request.userId); }

Feature answerFeature() {
  return {"answers",
          {kTables},
          {
              {"answerMgrs/sendAnswerInfo/*", sendAnswerInfo},
              {"answerMgrs/sendEstimateInfo/", sendEstimateInfo},
              {"abilities/exeLight/", buyLights},
          }};
}

}  // namespace solvane::server

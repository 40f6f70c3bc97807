// Playing a festival. A run's time is taken here, from its start to its last report. The clock also runs while the
// player is away, because the start hands out all the works at once. The player may set the machine's clock during a
// run, so it is timed on the steady clock wherever it can be.

#include <algorithm>

#include "core/Feature.h"
#include "core/Rules.h"
#include "features/accounts/User.h"
#include "features/festivals/Festivals.h"
#include "features/works/Catalog.h"

namespace solvane::server {
namespace {

struct Run {
  Id id;
  int progress;
  Time startedAt;
  SteadyTime startedSteady;
  bool finished;
  /// Any run after the player's first.
  bool retry;
};

std::optional<Run> latestRun(Request& request, Id festivalId) {
  const auto runs = request.db.all<Id, int, Time, std::int64_t, Time, bool>(
      "SELECT id, progress, started_at, ifnull(server_start, 0), ifnull(started_steady, 0), finished_at IS NOT NULL"
      " FROM festival_runs WHERE festival_id = ? AND user_id = ? ORDER BY id DESC LIMIT 2",
      festivalId, request.userId);
  if (runs.empty()) return std::nullopt;
  const auto& [id, progress, startedAt, serverStart, startedSteady, finished] = runs.front();
  return Run{id, progress, startedAt, {serverStart, startedSteady}, finished, runs.size() > 1};
}

/// On the steady clock when the run began in this start of the server. Otherwise only the wall clock tells, and a
/// time that comes out below 0, as when the clock was set back meanwhile, is not known.
std::optional<Time> runSeconds(const Request& request, const Run& run) {
  const SteadyTime& now = request.steadyNow;
  const Time seconds = run.startedSteady.serverStart == now.serverStart ? now.seconds - run.startedSteady.seconds
                                                                        : request.now - run.startedAt;
  if (seconds < 0) return std::nullopt;
  return std::max<Time>(1, seconds);
}

int workCount(Database& db, Id festivalId) {
  return db.count("SELECT count(*) FROM festival_works WHERE festival_id = ?", festivalId);
}

void chargeRetry(Request& request, Id festivalId) {
  // The app offers a retry only to those who keep a coin after it.
  require(userOf(request).coins > rules::kFestivalRetryPrice, Refusal::NotAllowed);
  require(chargeCoins(request, rules::kFestivalRetryPrice, "大会No." + std::to_string(festivalId) + "に再挑戦"));
}

/// Goes on with the run that is under way, if there is one. So a start that is sent twice is paid for once.
FormVars startFestival(Request& request) {
  Database& db = request.db;
  const Id festivalId = openFestival(request, request.positiveInPath());
  const std::optional<Run> run = latestRun(request, festivalId);
  const bool retry = run && (run->finished || run->retry);
  require(request.number("secondFlg", 0, 1) == static_cast<int>(retry));

  if (!run || run->finished) {
    if (retry) chargeRetry(request, festivalId);
    db.run(
        "INSERT INTO festival_runs (festival_id, user_id, started_at, server_start, started_steady)"
        " VALUES (?, ?, ?, ?, ?)",
        festivalId, request.userId, request.now, request.steadyNow.serverStart, request.steadyNow.seconds);
  }

  FormVars reply = remainingCoins(request);
  int number = 0;
  for (const FormVars& work : db.forms(R"sql(
      SELECT position AS scene_csv, variations AS answer_csv, plies AS ans_prs, encoded(title) AS title, 1 AS array_flg,
             1 + length(variations) - length(replace(variations, '@', '')) AS ans_cnt
      FROM festival_works JOIN problems USING (work_id) JOIN works ON id = work_id
      WHERE festival_id = ? ORDER BY number)sql",
                                       festivalId)) {
    reply.setRow(++number, work);
  }
  return reply;
}

void awardFirstFinish(Request& request, Id festivalId, const Run& run) {
  Database& db = request.db;
  const int before = db.count("SELECT max(clear_rank) FROM festival_runs WHERE festival_id = ?", festivalId);
  db.run("UPDATE festival_runs SET clear_rank = ? WHERE id = ?", before + 1, run.id);
  grantExperience(request, rules::kFestivalExperiencePerWork * workCount(db, festivalId));
}

/// The flags go to the first players who are fast enough, one each.
void awardFlag(Request& request, Id festivalId, const Run& run, Time seconds) {
  Database& db = request.db;
  const int left = flagsLeft(db, festivalId);
  const bool fastEnough = seconds <= db.count("SELECT flag_seconds FROM festivals WHERE id = ?", festivalId);
  const bool holdsOne = db.exists("SELECT 1 FROM festival_runs WHERE festival_id = ? AND user_id = ? AND flag_rank > 0",
                                  festivalId, request.userId);
  if (left > 0 && fastEnough && !holdsOne) {
    db.run("UPDATE festival_runs SET flag_rank = ? WHERE id = ?", rules::kFestivalFlags - left + 1, run.id);
  }
}

/// A run whose time is not known is finished, but earns no flag and no time rank.
void finish(Request& request, Id festivalId, const Run& run) {
  const std::optional<Time> seconds = runSeconds(request, run);
  request.db.run("UPDATE festival_runs SET finished_at = ?, seconds = ? WHERE id = ?", request.now, seconds, run.id);
  if (!run.retry) awardFirstFinish(request, festivalId, run);
  if (seconds) awardFlag(request, festivalId, run, *seconds);
}

FormVars finishReply(Request& request, Id festivalId, const Run& run) {
  const User user = userOf(request);
  FormVars reply = festivalRecord(request.db, festivalId, user.id);
  reply.merge({{"totalex", user.experience}, {"lv", user.level}});
  const auto [seconds, flag] = required(
      request.db.first<Time, bool>("SELECT seconds, flag_rank IS NOT NULL FROM festival_runs WHERE id = ?", run.id));
  // A time that is not known reads as 0, as a known one is at least 1; the board then reads out none.
  if (seconds > 0) reply.set("second", seconds);
  reply.set("getflg", flag);
  return reply;
}

/// The work before the next one is a resend: it gets the reply that was lost, and moves nothing.
FormVars progressFestival(Request& request) {
  Database& db = request.db;
  const Id festivalId = openFestival(request, request.positive("festivalId"));
  const Run run = required(latestRun(request, festivalId));
  require((request.form.number("secondFlg") == 1) == run.retry);

  const int number = request.number("progress", run.progress - 1, run.progress);
  const Id workId = required(
      db.first<Id>("SELECT work_id FROM festival_works WHERE festival_id = ? AND number = ?", festivalId, number));
  require(startsSolution(db, workId, request.form.get("ans_hand")));

  const bool last = number == workCount(db, festivalId);
  if (number == run.progress) {
    db.run("UPDATE festival_runs SET progress = ? WHERE id = ?", number + 1, run.id);
    if (last) finish(request, festivalId, run);
  }
  return last ? finishReply(request, festivalId, run) : FormVars{{"res", 1}};
}

}  // namespace

Feature festivalRunFeature() {
  return {"festival runs",
          {},
          {
              {"festivals/startFestival/*", startFestival},
              {"festivals/progressFestival/*", progressFestival},
          }};
}

}  // namespace solvane::server

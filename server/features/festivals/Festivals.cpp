// The festivals, their list and detail, and who stands where in them.

#include "features/festivals/Festivals.h"

#include "core/Feature.h"
#include "core/Page.h"
#include "core/Rules.h"
#include "features/accounts/User.h"

namespace solvane::server {
namespace {

constexpr const char* kTables = R"sql(
  CREATE TABLE festivals (
    id INTEGER PRIMARY KEY,
    title TEXT NOT NULL,
    description TEXT NOT NULL,
    flag_seconds INTEGER NOT NULL,  -- a run that takes no longer wins a flag
    opened_at INTEGER NOT NULL
  ) STRICT;

  CREATE TABLE festival_works (
    festival_id INTEGER NOT NULL REFERENCES festivals,
    number INTEGER NOT NULL,
    work_id INTEGER NOT NULL REFERENCES works,
    PRIMARY KEY (festival_id, number)
  ) STRICT, WITHOUT ROWID;

  CREATE TABLE festival_runs (
    id INTEGER PRIMARY KEY,
    festival_id INTEGER NOT NULL REFERENCES festivals,
    user_id INTEGER NOT NULL REFERENCES users,
    progress INTEGER NOT NULL DEFAULT 1,  -- the number of the next work
    started_at INTEGER NOT NULL,
    finished_at INTEGER,
    seconds INTEGER,
    clear_rank INTEGER,  -- on a player's first run only
    flag_rank INTEGER,
    UNIQUE (festival_id, clear_rank),
    UNIQUE (festival_id, flag_rank)
  ) STRICT;
  CREATE INDEX festival_runs_by_player ON festival_runs (festival_id, user_id);

  CREATE VIEW festival_finishers AS
    SELECT festival_id, user_id, min(seconds) AS best, max(clear_rank) AS clear_rank, max(flag_rank) AS flag_rank,
           max(id) AS last_run
    FROM festival_runs WHERE seconds IS NOT NULL GROUP BY festival_id, user_id;
)sql";

/// A run is timed on the steady clock when it ends in the start of the server in which it began. A finished run whose
/// time is not known has no `seconds`, and no place in the time ranking.
constexpr const char* kSteadyTimes = R"sql(
  ALTER TABLE festival_runs ADD COLUMN server_start INTEGER;
  ALTER TABLE festival_runs ADD COLUMN started_steady INTEGER;

  DROP VIEW festival_finishers;
  CREATE VIEW festival_finishers AS
    SELECT festival_id, user_id, min(seconds) AS best, max(clear_rank) AS clear_rank, max(flag_rank) AS flag_rank,
           max(id) AS last_run
    FROM festival_runs WHERE finished_at IS NOT NULL GROUP BY festival_id, user_id;
)sql";

/// Shown in place of a time, or a time rank, that is not known.
constexpr std::string_view kUnknownTime = "-";
constexpr std::string_view kUnknownRank = "?";

/// `clearcode` is 1 for a finished run and 2 for a flag. Unlike all other lists, this one counts its rows from 0.
FormVars getByPage(Request& request) {
  requireEventLevel(request);
  const Page page = Page::select(request.db, request.positiveInPath(), rules::kFestivalsPerPage, R"sql(
      SELECT id, title, flag_seconds || ' 秒' AS secondtime, ifnull(best, ?) AS clearsec,
             (last_run IS NOT NULL) + (flag_rank IS NOT NULL) AS clearcode
      FROM festivals LEFT JOIN festival_finishers ON festival_id = id AND user_id = ? ORDER BY id)sql",
                                 kUnknownTime, request.userId);
  FormVars reply{{"count", page.rows.size()}, {"maxpage", page.withMaxPage().get("maxpage")}};
  int number = 0;
  for (const FormVars& row : page.rows) reply.setRow(number++, row);
  return reply;
}

/// With the player's coins, which decide whether a paid retry is offered: so the detail also tells the balance after a
/// retry whose own reply was lost.
FormVars getDetail(Request& request) {
  FormVars reply = festivalRecord(request.db, openFestival(request, request.positiveInPath()), request.userId);
  reply.set("tc", userOf(request).coins);
  return reply;
}

Id askedFestival(Request& request) { return openFestival(request, request.positive("festival_id")); }

/// A row for each work, under its number in the run.
FormVars getAuthors(Request& request) {
  return Page::select(request.db, 1, rules::kFestivalWorks, R"sql(
      SELECT number, encoded(name) AS name
      FROM festival_works JOIN works ON works.id = work_id JOIN users ON users.id = author_id
      WHERE festival_id = ? ORDER BY number)sql",
                      askedFestival(request))
      .withTotal("authorCount");
}

FormVars getFlagHolders(Request& request) {
  return Page::select(request.db, 1, rules::kFestivalFlags, R"sql(
      SELECT flag_rank AS rank, encoded(name) AS name, seconds AS second, encoded(date_text(finished_at)) AS clearDate
      FROM festival_runs JOIN users ON users.id = user_id
      WHERE festival_id = ? AND flag_rank IS NOT NULL ORDER BY flag_rank)sql",
                      askedFestival(request))
      .withTotal("flgcount");
}

FormVars getClearRanking(Request& request) {
  const Id festivalId = askedFestival(request);
  return Page::select(request.db, request.positive("page"), rules::kRanksPerPage, R"sql(
      SELECT clear_rank AS rank, encoded(name) AS name, encoded(date_text(finished_at)) AS clearDate
      FROM festival_runs JOIN users ON users.id = user_id
      WHERE festival_id = ? AND clear_rank IS NOT NULL ORDER BY clear_rank)sql",
                      festivalId)
      .withMaxPage();
}

FormVars getTimeRanking(Request& request) {
  const Id festivalId = askedFestival(request);
  return Page::select(request.db, request.positive("page"), rules::kRanksPerPage, R"sql(
      SELECT rank() OVER (ORDER BY best) AS rank, encoded(name) AS name, best AS second
      FROM festival_finishers JOIN users ON users.id = user_id
      WHERE festival_id = ? AND best IS NOT NULL ORDER BY best, clear_rank)sql",
                      festivalId)
      .withMaxPage();
}

/// The time and date are those of the last run that was finished. Empty for a user who has finished none. One who has
/// finished runs of which no time is known has an unknown rank: not none, as that would offer a first run.
FormVars standing(Database& db, Id festivalId, Id userId) {
  return db.form(R"sql(
      SELECT ifnull(mine.best, ?3) AS best, mine.clear_rank AS clearrank, ifnull(seconds, ?3) AS cleartime,
             encoded(date_text(finished_at)) AS cleardate,
             CASE WHEN mine.best IS NULL THEN ?4
                  ELSE (SELECT 1 + count(*) FROM festival_finishers WHERE festival_id = ?1 AND best < mine.best)
             END AS timerank
      FROM festival_finishers AS mine JOIN festival_runs ON id = last_run
      WHERE mine.festival_id = ?1 AND mine.user_id = ?2)sql",
                 festivalId, userId, kUnknownTime, kUnknownRank);
}

}  // namespace

Id openFestival(Request& request, Id festivalId) {
  requireEventLevel(request);
  require(request.db.exists("SELECT 1 FROM festivals WHERE id = ?", festivalId));
  return festivalId;
}

FormVars festivalRecord(Database& db, Id festivalId, Id userId) {
  FormVars record = db.form(R"sql(
      SELECT id, title, encoded(description) AS des, encoded(date_text(opened_at)) AS opendate, 1 AS openflg,
             flag_seconds AS flgtime, (SELECT count(*) FROM festival_finishers WHERE festival_id = ?1) AS clearcnt,
             (SELECT count(best) FROM festival_finishers WHERE festival_id = ?1) AS timecnt,
             ifnull((SELECT progress FROM festival_runs WHERE festival_id = ?1 AND user_id = ?2 ORDER BY id DESC), 1)
               AS progress,
             '-' AS timerank, '-' AS clearrank, 0 AS cleartime, '' AS cleardate, 0 AS best
      FROM festivals WHERE id = ?1)sql",
                            festivalId, userId);
  record.set("remindflg", flagsLeft(db, festivalId));
  record.merge(standing(db, festivalId, userId));
  return record;
}

int flagsLeft(Database& db, Id festivalId) {
  return rules::kFestivalFlags -
         db.count("SELECT count(flag_rank) FROM festival_runs WHERE festival_id = ?", festivalId);
}

Feature festivalFeature() {
  return {"festivals",
          {kTables, kSteadyTimes},
          {
              {"festivals/getByPage/*", getByPage},
              {"festivals/getDetail/*", getDetail},
              {"festivals/getFesAuthorList/", getAuthors},
              {"festivals/getFlgUsers/", getFlagHolders},
              {"festivals/getFesclearrankPage/", getClearRanking},
              {"festivals/getFestimerankPage/", getTimeRanking},
          }};
}

}  // namespace solvane::server

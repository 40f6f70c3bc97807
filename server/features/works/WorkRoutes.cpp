// One work: as the board needs it, and as its detail shows it.

#include "core/Feature.h"
#include "core/Rules.h"
#include "features/accounts/User.h"
#include "features/browse/Tags.h"
#include "features/solving/Answers.h"
#include "features/works/Catalog.h"
#include "features/works/WrongLineWording.h"

namespace solvane::server {
namespace {

// A work has at most one row in problems, as work_id is the primary key there, but any number of
// wrong lines, told apart by their number. Both refer to works, so the work's row is written
// first. The key of wrong_lines also serves to read a work's lines in order without sorting.
constexpr const char* kTables = R"sql(
  CREATE TABLE works (
    id INTEGER PRIMARY KEY,
    author_id INTEGER NOT NULL REFERENCES users,
    level INTEGER NOT NULL,
    published_at INTEGER NOT NULL,
    updated_at INTEGER NOT NULL,
    title TEXT NOT NULL,
    description TEXT NOT NULL
  ) STRICT;
  CREATE INDEX works_by_author ON works (author_id);
  CREATE INDEX works_by_level ON works (level, id, author_id);

  CREATE TABLE problems (  -- apart from the works, so that lists have little to read
    work_id INTEGER PRIMARY KEY REFERENCES works,
    position TEXT NOT NULL,
    position_key TEXT NOT NULL,  -- shared by all ways to write the position and its mirror image
    plies INTEGER NOT NULL,
    main_line TEXT NOT NULL,  -- each move followed by "_"
    variations TEXT NOT NULL  -- joined by "@", their moves by "_"
  ) STRICT;
  CREATE INDEX problems_by_position ON problems (position_key);

  CREATE TABLE wrong_lines (
    work_id INTEGER NOT NULL REFERENCES works,
    number INTEGER NOT NULL,
    moves TEXT NOT NULL,
    arrows TEXT NOT NULL,
    explanation TEXT NOT NULL,
    PRIMARY KEY (work_id, number)
  ) STRICT, WITHOUT ROWID;
)sql";

/// What the board and the detail both read.
FormVars particulars(Database& db, Id workId) {
  // The column aliases become the names in the reply. The joins are inner ones, so a work without
  // its row in problems gives no row here. Names and dates pass through encoded(), while the
  // position goes out as stored.
  return db.form(R"sql(
      SELECT works.id AS workid, level, position AS csv, encoded(name) AS authorname,
             encoded(date_text(updated_at)) AS workupdate,
             (SELECT count(*) FROM answers WHERE answers.work_id = works.id) AS answercnt
      FROM works JOIN problems ON work_id = works.id JOIN users ON users.id = author_id WHERE works.id = ?)sql",
                 workId);
}

FormVars getWorkInfo(Request& request) {
  Database& db = request.db;
  const WorkAccess work = openWork(request, request.positiveInPath());
  // Comes after openWork, so that a refused request does not begin an attempt.
  beginAttempt(request);

  FormVars reply = particulars(db, work.id);
  // The board gets all variations, joined as they are stored, whereas the detail gets only the
  // main line.
  reply.merge(db.form(R"sql(
      SELECT encoded(title) AS title, '' AS hint, plies AS progresscnt, variations AS answercsv, 1 AS arrayflg
      FROM works JOIN problems ON work_id = id WHERE id = ?)sql",
                      work.id));
  int number = 0;
  // The rows are numbered afresh from 1 in the order of their stored numbers, so the reply has no
  // gaps even if those had. Only the explanation is encoded; moves and arrows go out as stored.
  for (const FormVars& line : db.forms("SELECT moves AS manscsv, arrows AS marrcsv, encoded(explanation) AS mdescsv"
                                       " FROM wrong_lines WHERE work_id = ? ORDER BY number",
                                       work.id)) {
    reply.setRow(++number, line);
  }
  reply.set("point", rules::experienceFor(work.level));
  reply.set("ab1", userOf(request).lights);
  reply.set("key", request.form.get("session_key"));
  return reply;
}

/// A figure that nobody has contributed to yet is "-".
FormVars statistics(Database& db, Id workId, Id userId) {
  // Both count() and avg() pass over NULL, so times of 10, 20 and NULL average 15, and a work with
  // times but no stars shows "-" for the estimate alone. Without a GROUP BY the query gives one
  // row even when nobody has answered. The sender's own time is "-" both without an answer and
  // with one that has no time.
  return db.form(R"sql(
      SELECT iif(count(seconds), printf('%.0f', avg(seconds)), '-') AS avgsecond,
             iif(count(stars), printf('%.1f', avg(stars)), '-') AS estimate,
             ifnull((SELECT seconds FROM answers WHERE user_id = ?2 AND work_id = ?1), '-') AS mesecond,
             (SELECT count(*) FROM work_bookmarks WHERE work_id = ?1) AS bookmark,
             EXISTS (SELECT 1 FROM work_bookmarks WHERE work_id = ?1 AND user_id = ?2) AS dbwk
      FROM answers WHERE work_id = ?1)sql",
                 workId, userId);
}

// One pass counts everyone's marks and the sender's own, and gives zeros when there are none. With
// good marks from users 1 and 2 and a request from user 2, user 2 gets gcnt 2, rcnt 1, gflg 1 and
// rflg 1.
FormVars descriptionMarks(Database& db, Id workId, Id userId) {
  return db.form(R"sql(
      SELECT count(*) FILTER (WHERE kind = 'good') AS gcnt,
             count(*) FILTER (WHERE kind = 'request') AS rcnt,
             count(*) FILTER (WHERE kind = 'good' AND user_id = ?2) AS gflg,
             count(*) FILTER (WHERE kind = 'request' AND user_id = ?2) AS rflg
      FROM description_marks WHERE work_id = ?1)sql",
                 workId, userId);
}

/// This server has no administrator, so `desad`, the administrator's description, is empty.
FormVars getWorkDetail(Request& request) {
  Database& db = request.db;
  // The same lock as for the board applies, but no attempt begins: looking at the detail does not
  // make the next report a new solve.
  const WorkAccess work = openWork(request, request.positiveInPath());

  FormVars reply = particulars(db, work.id);
  // playcsv keeps the "_" after its last move, unlike the variations that the board gets.
  reply.merge(db.form(R"sql(
      SELECT author_id AS authorcode, plies AS progress, main_line AS playcsv, encoded(description) AS desau,
             '' AS desad,
             EXISTS (SELECT 1 FROM author_bookmarks AS marks WHERE marks.author_id = works.author_id AND user_id = ?)
               AS dbau
      FROM works JOIN problems ON work_id = id WHERE id = ?)sql",
                      request.userId, work.id));
  reply.merge(statistics(db, work.id, request.userId));
  reply.merge(descriptionMarks(db, work.id, request.userId));
  reply.merge(tagSlots(db, work.id));
  reply.set("experience", rules::experienceFor(work.level));
  reply.set("auflg", work.own);
  return reply;
}

}  // namespace

// The order of the setup steps matters: rewordWrongLines reads problems and wrong_lines, which
// kTables creates.
Feature workFeature() {
  return {"works",
          // The first release called a king that takes a piece an escape, and a blocker that moves a dropped one.
          {kTables, rewordWrongLines},
          {
              {"works/getWorkInfo/*", getWorkInfo},
              {"works/getWorkDetail//*", getWorkDetail},
          }};
}

}  // namespace solvane::server

// The MVP players: each month, who earned the most experience by first solves.

#include "core/Feature.h"
#include "core/Page.h"
#include "core/Rules.h"
#include "features/accounts/User.h"

namespace solvane::server {
namespace {

// Adds up the experience of answers per player and month, and lists the months and the players of
// each. The trigger enters the month first, because mvp_points refers to it, then creates or
// raises the player's row. The label is computed from the month, 202604 / 100 giving 2026 and
// 202604 % 100 giving 4, so the insert supplies the month alone.
constexpr const char* kTables = R"sql(
  CREATE TABLE mvp_months (
    month TEXT PRIMARY KEY,  -- on the player's own calendar, as in "202604"
    label TEXT AS (printf('%d年%d月', month / 100, month % 100))
  ) STRICT;

  CREATE TABLE mvp_points (
    month TEXT NOT NULL REFERENCES mvp_months,
    user_id INTEGER NOT NULL REFERENCES users,
    point INTEGER NOT NULL,
    last_answer INTEGER NOT NULL,  -- of equal points, those reached first lead
    PRIMARY KEY (month, user_id)
  ) STRICT, WITHOUT ROWID;
  CREATE INDEX mvp_points_in_order ON mvp_points (month, point DESC, last_answer);

  CREATE TRIGGER count_mvp_points AFTER INSERT ON answers BEGIN
    INSERT INTO mvp_months VALUES (strftime('%Y%m', new.solved_at, 'unixepoch', 'localtime')) ON CONFLICT DO NOTHING;
    INSERT INTO mvp_points
      VALUES (strftime('%Y%m', new.solved_at, 'unixepoch', 'localtime'), new.user_id, new.experience, new.id)
    ON CONFLICT DO UPDATE SET point = point + new.experience, last_answer = new.id;
  END;
)sql";

// Months come from the trigger, so one without answers is not listed. Six digits with the year
// first make text order the order of time.
FormVars ymList(Request& request) {
  requireEventLevel(request);
  return Page::select(request.db, request.positive("page"), rules::kMvpMonthsPerPage,
                      "SELECT encoded(label) AS ym FROM mvp_months ORDER BY month DESC")
      .withMaxPage();
}

/// The app names the month by its label. Equal points share a place.
FormVars playerList(Request& request) {
  requireEventLevel(request);
  // Compares with the plain label, not the encoded form that ymList sends out.
  const auto month =
      required(request.db.first<std::string>("SELECT month FROM mvp_months WHERE label = ?", request.form.get("ym")));
  Page page = Page::select(request.db, request.positive("page"), rules::kMvpPlayersPerPage, R"sql(
      SELECT user_id, (SELECT encoded(name) FROM users WHERE id = user_id) AS user_name, point
      FROM mvp_points WHERE month = ? ORDER BY point DESC, last_answer)sql",
                           month);
  for (FormVars& row : page.rows) {
    // Counts over the whole month, so paging does not change a place: 50, 50 and 30 points rank 1,
    // 1 and 3. last_answer only orders the rows of a tie.
    row.set("rank", 1 + request.db.count("SELECT count(*) FROM mvp_points WHERE month = ? AND point > ?", month,
                                         row.number("point").intOr(0)));
  }
  return page.withMaxPage();
}

}  // namespace

Feature mvpFeature() {
  return {"mvp players",
          {kTables},
          {
              {"mvpUsers/ymList/", ymList},
              {"mvpUsers/playerList/", playerList},
          }};
}

}  // namespace solvane::server

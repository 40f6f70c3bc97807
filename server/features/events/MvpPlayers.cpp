// The MVP players: each month, who earned the most experience by first solves.

#include "core/Feature.h"
#include "core/Page.h"
#include "core/Rules.h"
#include "features/accounts/User.h"

namespace solvane::server {
namespace {

constexpr const char* kTables = R"sql(
  CREATE VIEW monthly_answers AS  -- by the player's own calendar, as in "202604"
    SELECT *, strftime('%Y%m', solved_at, 'unixepoch', 'localtime') AS month FROM answers;

  CREATE VIEW mvp_months AS
    SELECT month, printf('%d年%d月', month / 100, month % 100) AS label FROM monthly_answers GROUP BY month;
)sql";

FormVars ymList(Request& request) {
  requireEventLevel(request);
  return Page::select(request.db, request.positive("page"), rules::kMvpMonthsPerPage,
                      "SELECT encoded(label) AS ym FROM mvp_months ORDER BY month DESC")
      .withMaxPage();
}

/// The app names the month by its label. Equal points share a place.
FormVars playerList(Request& request) {
  requireEventLevel(request);
  const auto month =
      required(request.db.first<std::string>("SELECT month FROM mvp_months WHERE label = ?", request.form.get("ym")));
  return Page::select(request.db, request.positive("page"), rules::kMvpPlayersPerPage, R"sql(
      SELECT rank() OVER (ORDER BY point DESC) AS rank, user_id, encoded(name) AS user_name, point
      FROM (SELECT user_id, sum(experience) AS point, max(id) AS last_answer
            FROM monthly_answers WHERE month = ? GROUP BY user_id)
      JOIN users ON users.id = user_id ORDER BY point DESC, last_answer)sql",
                      month)
      .withMaxPage();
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

// Who solved a work first, and who fastest.

#include "core/Feature.h"
#include "core/Page.h"
#include "core/Rules.h"
#include "features/solving/Answers.h"
#include "features/works/Catalog.h"

namespace solvane::server {
namespace {

FormVars clearRanking(Request& request) {
  const WorkAccess work = openWork(request, request.positive("work_id"));
  // The rank is a stored column of the answer and is not counted here, so it does not depend on
  // the page asked for.
  return Page::select(request.db, request.positive("page"), rules::kRanksPerPage, R"sql(
      SELECT clear_rank AS rank, (SELECT encoded(name) FROM users WHERE users.id = user_id) AS name,
             encoded(date_text(solved_at)) AS clearDate
      FROM answers WHERE work_id = ? ORDER BY clear_rank)sql",
                      work.id)
      .withMaxPage();
}

FormVars timeRanking(Request& request) {
  const WorkAccess work = openWork(request, request.positive("work_id"));
  // Answers without a time are left out. Equal times are ordered by id, so that rows do not change
  // places between one page and the next.
  Page page = Page::select(request.db, request.positive("page"), rules::kRanksPerPage, R"sql(
      SELECT seconds AS second, (SELECT encoded(name) FROM users WHERE users.id = user_id) AS name
      FROM answers WHERE work_id = ? AND seconds IS NOT NULL ORDER BY seconds, id)sql",
                           work.id);
  // The place within the page would start again on page two, so the rank is asked for by time.
  // Rows with equal seconds therefore show the same rank.
  for (FormVars& row : page.rows) row.set("rank", timeRank(request.db, work.id, row.number("second").intOr(0)));
  return page.withMaxPage();
}

}  // namespace

Feature rankingFeature() {
  return {"rankings",
          {},
          {
              {"ranks/getClearrankPage/", clearRanking},
              {"ranks/getTimerankPage/", timeRanking},
          }};
}

}  // namespace solvane::server

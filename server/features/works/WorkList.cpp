#include "features/works/WorkList.h"

namespace solvane::server {

// Joined row by row after paging, so that a late page does not pay for the rows that it skips.
FormVars describeWorks(Request& request, Page page) {
  for (FormVars& row : page.rows) {
    row = request.db.form(R"sql(
        SELECT works.id AS id, encoded(title) AS title, level, encoded(name) AS author,
               EXISTS (SELECT 1 FROM answers WHERE user_id = ? AND work_id = works.id) AS ansflg
        FROM works JOIN users ON users.id = author_id WHERE works.id = ?)sql",
                          request.userId, row.get("id"));
  }
  return page.withTotal("workcnt");
}

}  // namespace solvane::server

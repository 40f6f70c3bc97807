/*
 * Keeps at most one bookmark for each pair of user and work, and answers the requests that add or
 * remove one. Both removals end in the same delete and differ only in where the work's id comes
 * from, a field or the path.
 */
#include "features/browse/Bookmarks.h"

#include "core/Feature.h"
#include "features/works/Catalog.h"

namespace solvane::server {
namespace {

constexpr const char* kTables = R"sql(
  CREATE TABLE work_bookmarks (
    user_id INTEGER NOT NULL REFERENCES users,
    work_id INTEGER NOT NULL REFERENCES works,
    UNIQUE (work_id, user_id)
  ) STRICT;
  CREATE INDEX work_bookmarks_by_user ON work_bookmarks (user_id);
)sql";

FormVars removeBookmark(Request& request, Id workId) {
  // The work is not opened first, so removal does not depend on openWork accepting it. A bookmark
  // that is not there gives the same reply.
  request.db.run("DELETE FROM work_bookmarks WHERE user_id = ? AND work_id = ?", request.userId, workId);
  return {{"res", 1}};
}

FormVars bookmarkWork(Request& request) {
  addBookmark(request, openWork(request, request.positive("work_id")).id);
  return {{"res", 1}};
}

FormVars removeFromDetail(Request& request) { return removeBookmark(request, request.positive("work_id")); }

FormVars removeFromList(Request& request) { return removeBookmark(request, request.positiveInPath()); }

}  // namespace

void addBookmark(Request& request, Id workId) {
  request.db.run("INSERT OR IGNORE INTO work_bookmarks (user_id, work_id) VALUES (?, ?)", request.userId, workId);
}

Feature bookmarkFeature() {
  return {"bookmarks",
          {kTables},
          {
              {"bookmarks/regist", bookmarkWork},
              {"bookmarks/del", removeFromDetail},
              {"bookmarks/deleteBookmark/*", removeFromList},
          }};
}

}  // namespace solvane::server

/*
 * Stores comments on works and lists them page by page, without those of writers the reader has
 * blocked. A block is a pair of users, applied when a page is read, so the comments stay stored
 * and show again once the blocks are released.
 */
#include "features/browse/Comments.h"

#include "core/Feature.h"
#include "core/Page.h"
#include "core/Rules.h"
#include "features/works/Catalog.h"
#include "util/Text.h"

namespace solvane::server {
namespace {

constexpr const char* kTables = R"sql(
  CREATE TABLE comments (
    id INTEGER PRIMARY KEY,
    work_id INTEGER NOT NULL REFERENCES works,
    user_id INTEGER NOT NULL REFERENCES users,
    text TEXT NOT NULL,
    created_at INTEGER NOT NULL
  ) STRICT;
  CREATE INDEX comments_by_work ON comments (work_id);

  CREATE TABLE blocks (
    user_id INTEGER NOT NULL REFERENCES users,
    blocked_id INTEGER NOT NULL REFERENCES users,
    PRIMARY KEY (user_id, blocked_id)
  ) STRICT, WITHOUT ROWID;
)sql";

FormVars sendCommentOnly(Request& request) {
  postComment(request, openWork(request, request.positive("work_id")).id);
  return {{"res", 1}};
}

FormVars getCommentPage(Request& request) {
  const WorkAccess work = openWork(request, request.positive("work_id"));
  // Blocked writers are left out in the query itself, so the paging works on the comments that
  // this reader can see.
  return Page::select(request.db, request.positive("page"), rules::kCommentsPerPage, R"sql(
      SELECT id AS commentId, encoded(text) AS comment FROM comments
      WHERE work_id = ? AND user_id NOT IN (SELECT blocked_id FROM blocks WHERE blocks.user_id = ?)
      ORDER BY id DESC)sql",
                      work.id, request.userId)
      .withMaxPage();
}

/// Hides all that the comment's writer says, on every work, from the sender alone.
FormVars blockCommenter(Request& request) {
  // The request names a comment, not its writer, who is looked up here. The comment must belong to
  // the work in the path; otherwise no row is found and the request is refused.
  const Id writer = required(request.db.first<Id>("SELECT user_id FROM comments WHERE id = ? AND work_id = ?",
                                                  request.positive("comment_id"), request.positiveInPath()));
  request.db.run("INSERT OR IGNORE INTO blocks (user_id, blocked_id) VALUES (?, ?)", request.userId, writer);
  return {{"res", 1}};
}

FormVars releaseBlocks(Request& request) {
  // Lifts all of the sender's blocks at once, and leaves those that others have set on the sender.
  request.db.run("DELETE FROM blocks WHERE user_id = ?", request.userId);
  return {{"res", 1}};
}

}  // namespace

void postComment(Request& request, Id workId) {
  // Trimmed before the comparison, so a text sent again with a space added at its end still counts
  // as repeated.
  const std::string text(trim(request.text("comment", rules::kMaxCommentLength)));
  const bool repeated = request.db.exists("SELECT 1 FROM comments WHERE work_id = ? AND user_id = ? AND text = ?",
                                          workId, request.userId, text);
  // Returns without an error, so sendCommentOnly gives the same reply as for a comment that was
  // added.
  if (text.empty() || repeated) return;
  request.db.run("INSERT INTO comments (work_id, user_id, text, created_at) VALUES (?, ?, ?, ?)", workId,
                 request.userId, text, request.now);
}

Feature commentFeature() {
  return {"comments",
          {kTables},
          {
              {"answerMgrs/sendCommentOnly/", sendCommentOnly},
              {"comments/getCommentPage/", getCommentPage},
              {"users/setBlForCommentId/*", blockCommenter},
              {"users/releaseBl/", releaseBlocks},
          }};
}

}  // namespace solvane::server

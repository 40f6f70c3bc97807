// Authors, who are the users with a published work, and their bookmarks.

#include "core/Feature.h"
#include "core/Page.h"
#include "core/Rules.h"
#include "features/create/Creation.h"
#include "features/home/Profile.h"

namespace solvane::server {
namespace {

// The order in UNIQUE matters: its index starts with the author and so serves bookedCount, while
// the second index serves a user's own list. The table needs its rowid, by which bookmarkedAuthors
// sorts.
constexpr const char* kTables = R"sql(
  CREATE TABLE author_bookmarks (
    user_id INTEGER NOT NULL REFERENCES users,
    author_id INTEGER NOT NULL REFERENCES users,
    UNIQUE (author_id, user_id)
  ) STRICT;
  CREATE INDEX author_bookmarks_by_user ON author_bookmarks (user_id);
)sql";

// Ends at the table name so that authorList can append a JOIN or a WHERE. `users.id` is spelled
// out because a bare `id` in the subquery would mean the work's.
const std::string kAuthorRows =
    "SELECT id, encoded(name) AS name, (SELECT count(*) FROM works WHERE author_id = users.id) AS workcnt FROM users";

// `selection` becomes part of the SQL text, so it must be fixed text, with values passed through
// `args` in the order of its `?` marks.
FormVars authorList(Request& request, const std::string& selection, const auto&... args) {
  return Page::select(request.db, request.positiveInPath(), rules::kAuthorsPerPage, kAuthorRows + selection, args...)
      .withTotal("authorcnt");
}

FormVars allAuthors(Request& request) {
  return authorList(request, " WHERE EXISTS (SELECT 1 FROM works WHERE author_id = users.id) ORDER BY id");
}

FormVars bookmarkedAuthors(Request& request) {
  return authorList(request,
                    " JOIN author_bookmarks AS marks ON marks.author_id = id WHERE user_id = ?"
                    " ORDER BY marks.rowid DESC",
                    request.userId);
}

// The details and both bookmark changes get their author here, so a user with no published work is
// refused before anything is read or written for them.
Id askedAuthor(Request& request) {
  const Id author = request.positive("author_code");
  require(publishedCount(request.db, author) > 0);
  return author;
}

int bookedCount(Database& db, Id author) {
  return db.count("SELECT count(*) FROM author_bookmarks WHERE author_id = ?", author);
}

/// The app shows these texts as they come, so they get no inner encoding.
FormVars authorDetail(Request& request) {
  const Id author = askedAuthor(request);
  // The sender's id is bound first because the `?` inside EXISTS comes before the one in the outer
  // WHERE. The bare `id` in there is the user's, as author_bookmarks has no such column.
  FormVars reply = request.db.form(R"sql(
      SELECT id AS authorCode, name AS authorName, introduction AS authorComment,
             EXISTS (SELECT 1 FROM author_bookmarks WHERE author_id = id AND user_id = ?) AS dbau
      FROM users WHERE id = ?)sql",
                                   request.userId, author);
  reply.set("workCount", publishedCount(request.db, author));
  reply.set("bookedCount", bookedCount(request.db, author));
  return reply;
}

FormVars bookmarkAuthor(Request& request) {
  const Id author = askedAuthor(request);
  // A repeated request meets the UNIQUE pair, adds nothing and gets the count as it stands.
  request.db.run("INSERT OR IGNORE INTO author_bookmarks (user_id, author_id) VALUES (?, ?)", request.userId, author);
  return {{"res", 1}, {"bookedCount", bookedCount(request.db, author)}};
}

FormVars removeAuthorBookmark(Request& request) {
  const Id author = askedAuthor(request);
  request.db.run("DELETE FROM author_bookmarks WHERE user_id = ? AND author_id = ?", request.userId, author);
  return {{"res", 1}, {"bookedCount", bookedCount(request.db, author)}};
}

FormVars saveIntroduction(Request& request) {
  requireCreator(request);
  // The row is chosen by the sender's id, not by a field of the request, so nobody can write
  // another author's text.
  request.db.run("UPDATE users SET introduction = ? WHERE id = ?",
                 request.typedText("author_comment", rules::kMaxCommentLength), request.userId);
  return {{"res", 1}};
}

}  // namespace

Feature authorFeature() {
  return {"authors",
          {kTables},
          {
              {"authors/getAuthorList/*", allAuthors},
              {"author_bookmarks/getAuthorList/*", bookmarkedAuthors},
              {"authors/detail", authorDetail},
              {"authors/saveComment/", saveIntroduction},
              {"authorBookmarks/regist", bookmarkAuthor},
              {"authorBookmarks/del", removeAuthorBookmark},
          }};
}

}  // namespace solvane::server

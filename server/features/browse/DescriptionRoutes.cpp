// The author's description of a work, and what readers think of it.

#include "core/Feature.h"
#include "core/Rules.h"
#include "features/works/Catalog.h"

namespace solvane::server {
namespace {

constexpr const char* kTables = R"sql(
  CREATE TABLE description_marks (
    work_id INTEGER NOT NULL REFERENCES works,
    kind TEXT NOT NULL CHECK (kind IN ('good', 'request')),
    user_id INTEGER NOT NULL REFERENCES users,
    PRIMARY KEY (work_id, kind, user_id)
  ) STRICT, WITHOUT ROWID;
)sql";

/// False for the work's author. A reader's mark counts once, and one sent again is answered as given, since the reply
/// to the first may have been lost on its way.
bool mark(Request& request, const WorkAccess& work, std::string_view kind) {
  if (work.own) return false;
  request.db.run("INSERT OR IGNORE INTO description_marks (work_id, kind, user_id) VALUES (?, ?, ?)", work.id, kind,
                 request.userId);
  return true;
}

FormVars giveGood(Request& request) {
  const WorkAccess work = openWork(request, request.positive("work_id"));
  const bool described = request.db.exists("SELECT 1 FROM works WHERE id = ? AND description <> ''", work.id);
  return {{"r", described && mark(request, work, "good")}};
}

FormVars requestDescription(Request& request) {
  return {{"r", mark(request, openWork(request, request.positive("work_id")), "request")}};
}

FormVars saveDescription(Request& request) {
  const std::string description = request.typedText("description", rules::kMaxDescriptionLength);
  const int saved = request.db.run("UPDATE works SET description = ?, updated_at = ? WHERE id = ? AND author_id = ?",
                                   description, request.now, request.positiveInPath(), request.userId);
  return {{"r", saved}};
}

}  // namespace

Feature descriptionFeature() {
  return {"descriptions",
          {kTables},
          {
              {"workGoods/good//", giveGood},
              {"workGoods/request//", requestDescription},
              {"workStatuses/saveDescription//*", saveDescription},
          }};
}

}  // namespace solvane::server

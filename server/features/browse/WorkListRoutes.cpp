// The work list under each of its conditions.

#include "core/Feature.h"
#include "features/works/WorkList.h"

namespace solvane::server {
namespace {

FormVars allWorks(Request& request) {
  return workList(request, request.positiveInPath(), "SELECT id FROM works ORDER BY id");
}

FormVars bookmarkedWorks(Request& request) {
  return workList(request, request.positiveInPath(),
                  "SELECT work_id AS id FROM work_bookmarks WHERE user_id = ? ORDER BY rowid DESC", request.userId);
}

FormVars answeredWorks(Request& request) {
  return workList(request, request.positiveInPath(),
                  "SELECT work_id AS id FROM answers WHERE user_id = ? ORDER BY answers.id DESC", request.userId);
}

FormVars authorsWorks(Request& request) {
  return workList(request, request.positiveInPath(), "SELECT id FROM works WHERE author_id = ? ORDER BY id",
                  request.positive("authorCode"));
}

struct LevelRange {
  int lowest;
  int highest;
};

/// Level 0 asks for every level.
LevelRange askedLevels(const Request& request) {
  const int level = request.number("level", 0, rules::kMaxLevel);
  return {level, level == 0 ? rules::kMaxLevel : level};
}

/// For user ?1 and the levels ?2 to ?3. Two indexes in the same order are merged and counted far sooner than each work
/// is looked up among the answers.
const std::string kWorksOfOthers = " FROM works WHERE level BETWEEN ?2 AND ?3 AND author_id <> ?1";
const std::string kOwnAnswers = " FROM answers WHERE level BETWEEN ?2 AND ?3 AND user_id = ?1";

int unsolvedCount(Request& request, int level) {
  return request.db.count("SELECT (SELECT count(*)" + kWorksOfOthers + ") - (SELECT count(*)" + kOwnAnswers + ")",
                          request.userId, level, level);
}

/// Solved works leave this list, which is why the app suggests a reload once a whole page is answered.
FormVars unsolvedByLevel(Request& request) {
  const LevelRange levels = askedLevels(request);
  const std::int64_t firstRow = std::int64_t{request.positiveInPath() - 1} * rules::kWorksPerPage;

  // The levels that lie before the page are only counted; its rows are read from the level where it starts.
  Page page{.size = rules::kWorksPerPage};
  for (int level = levels.lowest; level <= levels.highest; ++level) {
    const std::int64_t offset = firstRow - page.total;
    page.total += unsolvedCount(request, level);
    if (offset < 0 || firstRow >= page.total) continue;
    page.rows = request.db.forms("SELECT level, id" + kWorksOfOthers + " EXCEPT SELECT level, work_id" + kOwnAnswers +
                                     " ORDER BY 1, 2 LIMIT ?4 OFFSET ?5",
                                 request.userId, level, levels.highest, page.size, offset);
  }
  return describeWorks(request, page);
}

FormVars allByLevel(Request& request) {
  const LevelRange levels = askedLevels(request);
  return workList(request, request.positiveInPath(),
                  "SELECT id FROM works WHERE level BETWEEN ? AND ? ORDER BY level, id", levels.lowest, levels.highest);
}

/// The number comes as it was typed, so "No.12" finds work 12.
FormVars byNumber(Request& request) {
  constexpr std::string_view kDigits = "0123456789";
  std::string_view typed = request.form.get("workid");
  const std::size_t start = typed.find_first_of(kDigits);
  require(start != std::string_view::npos);
  typed.remove_prefix(start);
  const int id = Number(typed.substr(0, typed.find_first_not_of(kDigits))).intOr(0);
  return workList(request, request.positiveInPath(), "SELECT id FROM works WHERE id = ?", id);
}

/// The works that carry every chosen tag. An empty slot holds 0.
FormVars byTags(Request& request) {
  std::vector<int> tags;
  for (int slot = 1; slot <= rules::kSearchTags; ++slot) {
    const int tag = request.idOrZero("tag" + std::to_string(slot));
    if (tag != 0) tags.push_back(tag);
  }
  require(!tags.empty());
  tags.resize(rules::kSearchTags);
  return workList(request, request.positive("page"), R"sql(
      SELECT DISTINCT work_id AS id FROM work_tags AS found WHERE tag_id = ?1
        AND (?2 = 0 OR EXISTS (SELECT 1 FROM work_tags WHERE work_id = found.work_id AND tag_id = ?2))
        AND (?3 = 0 OR EXISTS (SELECT 1 FROM work_tags WHERE work_id = found.work_id AND tag_id = ?3))
        AND (?4 = 0 OR EXISTS (SELECT 1 FROM work_tags WHERE work_id = found.work_id AND tag_id = ?4))
      ORDER BY work_id)sql",
                  tags[0], tags[1], tags[2], tags[3]);
}

}  // namespace

Feature workListFeature() {
  return {"work lists",
          {},
          {
              {"works/getAllWorkList/*", allWorks},
              {"works/getBookWorkList/*", bookmarkedWorks},
              {"works/getAnswerWorkList/*", answeredWorks},
              {"works/getAuthorWorkList/*", authorsWorks},
              {"works/getSearchWorkList2/*", unsolvedByLevel},
              {"works/getAllSearchWorkList/*", allByLevel},
              {"works/getWorkidSearchWorkList/*", byNumber},
              {"tags/search/", byTags},
          }};
}

}  // namespace solvane::server

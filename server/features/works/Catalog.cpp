/*
 * Writes works into the catalogue and answers lookups on them. publishWork checks a work, inserts
 * its row first and hands the new id to storeProblem, which adds the solution and the wrong lines
 * under it; the tags come last. The variations are stored as one text that startsSolution takes
 * apart again, so the separators on both sides must agree. findTwin likewise relies on positionKey
 * having made the stored key.
 */
#include "features/works/Catalog.h"

#include <algorithm>
#include <stdexcept>

#include "core/Rules.h"
#include "features/accounts/User.h"
#include "features/browse/Tags.h"
#include "solver/PositionText.h"
#include "util/Text.h"

namespace solvane::server {
namespace {

// Needs at least one variation, since front() of an empty list is undefined; publishWork checks
// that first. Variations of the moves a, b and a, c are stored as a_b@a_c, with a_b_ as the main
// line.
void storeProblem(Database& db, Id workId, const Work& work) {
  std::vector<std::string> variations;
  for (const Line& moves : work.variations) variations.push_back(join(moves, "_"));
  db.run(
      "INSERT INTO problems (work_id, position, position_key, plies, main_line, variations)"
      " VALUES (?, ?, ?, ?, ?, ?)",
      workId, work.csv, positionKey(work.csv), work.plies(), variations.front() + "_", join(variations, "@"));

  int number = 0;
  for (const WrongLine& line : work.wrongLines) {
    db.run("INSERT INTO wrong_lines (work_id, number, moves, arrows, explanation) VALUES (?, ?, ?, ?, ?)", workId,
           ++number, join(line.moves, "_"), line.arrows, line.explanation);
  }
}

}  // namespace

Id publishWork(Database& db, Id authorId, const Work& work, Time now) {
  if (work.variations.empty() || work.tags.size() > rules::kTagSlots) {
    throw std::invalid_argument("a work needs a solution, and a slot for each tag");
  }
  const Id id = db.insert(
      "INSERT INTO works (author_id, level, title, description, published_at, updated_at) VALUES (?, ?, ?, ?, ?, ?)",
      authorId, work.level, work.title, work.description, now, now);
  storeProblem(db, id, work);
  int slot = 0;
  for (const std::string& name : work.tags) setTag(db, id, ++slot, tagNamed(db, name), true);
  return id;
}

std::optional<std::string> findTwin(Database& db, std::string_view csv, Id exceptWork) {
  return db.first<std::string>(R"sql(
      SELECT printf('作品No.%d「%s」（%s 作）', works.id, title, name)
      FROM problems JOIN works ON works.id = work_id JOIN users ON users.id = author_id
      WHERE position_key = ? AND work_id <> ? ORDER BY work_id LIMIT 1)sql",
                               positionKey(csv), exceptWork);
}

WorkAccess openWork(Request& request, Id workId) {
  const auto [level, own, answered] = required(request.db.first<int, bool, bool>(
      "SELECT level, author_id = ?1, EXISTS (SELECT 1 FROM answers WHERE user_id = ?1 AND work_id = ?2)"
      " FROM works WHERE id = ?2",
      request.userId, workId));
  // The author and anyone who has answered keep access whatever their level; otherwise a sender of
  // level 3 is refused a work of level 4.
  require(own || answered || userOf(request).level >= level, Refusal::NotAllowed);
  return {workId, level, own, answered};
}

bool startsSolution(Database& db, Id workId, std::string_view move) {
  const auto variations = required(db.first<std::string>("SELECT variations FROM problems WHERE work_id = ?", workId));
  // A variation of a single move has no separator: find gives npos, and substr keeps it whole.
  return std::ranges::any_of(split(variations, "@"),
                             [move](std::string_view line) { return line.substr(0, line.find('_')) == move; });
}

}  // namespace solvane::server

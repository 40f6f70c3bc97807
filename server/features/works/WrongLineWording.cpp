/*
 * Renews the explanations of stored wrong lines. rewordWrongLines picks the works that have such
 * lines, and rewordWork explains each line again from the work's starting position. Only the
 * explanation column is written, and only where the text differs.
 */
#include "features/works/WrongLineWording.h"

#include <string>

#include "solver/PositionText.h"
#include "solver/WrongLines.h"
#include "util/Text.h"

namespace solvane::server {
namespace {

void rewordWork(Database& db, Id workId, std::string_view csv) {
  const PositionReading start = readPosition(csv);
  // A position that cannot be read leaves all lines of its work as they are, and the other works
  // still get their turn.
  if (start.flaw != Flaw::None) return;
  MateSearch search(0);
  for (const auto& [number, moves, arrows, explanation] : db.all<int, std::string, std::string, std::string>(
           "SELECT number, moves, arrows, explanation FROM wrong_lines WHERE work_id = ? ORDER BY number", workId)) {
    const auto redone = reworded(search, start.position, {split(moves, "_"), arrows, explanation});
    if (!redone || redone->explanation == explanation) continue;
    db.run("UPDATE wrong_lines SET explanation = ? WHERE work_id = ? AND number = ?", redone->explanation, workId,
           number);
  }
}

}  // namespace

void rewordWrongLines(Installation& installation) {
  Database& db = installation.db;
  const auto works = db.all<Id, std::string>(
      "SELECT work_id, position FROM problems WHERE work_id IN (SELECT work_id FROM wrong_lines) ORDER BY work_id");
  for (const auto& [workId, csv] : works) rewordWork(db, workId, csv);
}

}  // namespace solvane::server

/*
 * Answers two questions about a position given as text and the moves played from it: `findMate`
 * searches for a forced mate within a budget, while `endsInMate` judges the final position by its
 * evasions, without a `MateSearch`.
 */
#include "solver/Mate.h"

#include "solver/Convention.h"
#include "solver/PositionText.h"

namespace solvane::server {

MateAnswer findMate(std::string_view csv, const Line& played, std::uint64_t nodes) {
  using enum MateAnswer::Verdict;
  const auto [start, flaw] = readPosition(csv);
  if (flaw != Flaw::None) return {.verdict = Invalid, .reason = flawText(flaw)};
  const auto moves = readLine(start, played);
  if (!moves) return {.verdict = Invalid, .reason = kBadLineText};

  const Position position = start.after(*moves);
  try {
    MateSearch search(nodes);
    const auto plies = search.mateLength(position);
    // The test is whether `plies` holds a value, so a length of 0 is still `Mate`, with an empty
    // line.
    return plies ? MateAnswer{Mate, lineOf(search.mateLine(position, *plies))} : MateAnswer{NoMate};
  } catch (const BudgetSpent&) {
    return {Unknown};
  }
}

bool endsInMate(std::string_view csv, const Line& played) {
  const auto [start, flaw] = readPosition(csv);
  // An even count, 0 included, leaves the attacker to move, so nobody can be mated there.
  if (flaw != Flaw::None || played.size() % 2 == 0) return false;
  const auto moves = readLine(start, played);
  return moves && onlyFutileInterpositionsRemain(start.after(*moves));
}

}  // namespace solvane::server

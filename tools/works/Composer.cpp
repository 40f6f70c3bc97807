#include "works/Composer.h"

#include <algorithm>

#include "solver/PositionText.h"
#include "works/Placement.h"

namespace solvane::works {
namespace {

using namespace server;

/// Nearly every trial is a failure, so each gets little time, and one that needs more is dropped.
constexpr std::uint64_t kNodesToMatePerPly = 60;
constexpr std::uint64_t kNodesToJudge = 6'000;
/// Whether a piece is needed must not hang on the budget.
constexpr std::uint64_t kNodesToTrim = 60'000;

constexpr int kPatience = 60;
constexpr int kLongestStart = 7;
constexpr int kPolishingTrials = 300;
/// A step may lose a little, or the work would soon be stuck.
constexpr int kMeritGivenUp = 1;
constexpr int kMaxPieces = 12;

int meritOf(const Draft& draft) {
  int merit = 0;
  for (const CheckMotifs& check : draft.motifs.checks) {
    if (check.sacrifice) merit += check.piece.isMajor() ? 8 : 6;
    if (check.discovered || check.doubleCheck) merit += 2;
    if (check.declinesPromotion) merit += 2;
    if (check.avoidsPawnDropMate) merit += 4;
    if (check.metByInterposition) merit += 4;
    if (check.captures) merit -= 4;
    if (check.choices == 1) merit -= 2;
  }
  if (draft.motifs.checks.front().captures) merit -= 6;
  return merit - draft.position.occupied().size() - static_cast<int>(draft.solution.variations.size());
}

/// A work of one ply is all last move, so there the rule of one way to mate holds for that too.
bool hasOneKeyMove(MateSearch& search, const Position& position, const Solution& solution) {
  const Move key = solution.variations.front().front();
  return std::ranges::none_of(position.checks(), [&](Move check) {
    const Position next = position.after(check);
    return !(check.from == key.from && check.to == key.to && next.isMated()) && search.mates(next);
  });
}

/// The draft, if the position with that shortest mate is fair. Throws `BudgetSpent`.
std::optional<Draft> draftOf(MateSearch& search, const Position& position, int plies, std::span<const Move> line = {}) {
  Solution solution = solve(search, position, line, Detours::Faulty);
  if (solution.fault != Fault::None) return std::nullopt;
  for (const std::vector<Move>& variation : solution.variations) {
    const Position end = position.after(variation);
    if (std::ssize(variation) != plies || !end.isMated() || !end.hand(kAttacker).empty()) return std::nullopt;
  }
  if (plies == 1 && !hasOneKeyMove(search, position, solution)) return std::nullopt;
  Draft draft{position, solution, motifsOf(position, solution.variations)};
  draft.level = levelOf(position, draft.motifs);
  draft.merit = meritOf(draft);
  return draft;
}

std::optional<Draft> tryPosition(const Position& position, int fewestPlies, int mostPlies) {
  if (position.occupied().size() > kMaxPieces) return std::nullopt;
  try {
    MateSearch search(kNodesToMatePerPly * mostPlies);
    if (!search.matesWithin(position, mostPlies)) return std::nullopt;
    search.setBudget(kNodesToJudge);
    if (search.matesWithin(position, fewestPlies - 2)) return std::nullopt;
    return draftOf(search, position, search.mateLength(position).value());
  } catch (const BudgetSpent&) {
    return std::nullopt;
  }
}

/// The same work without that piece, if it is still fair. Throws `BudgetSpent`.
std::optional<Draft> without(const Draft& draft, Square square) {
  const Position position = withoutPiece(draft.position, square);
  if (flawOf(position) != Flaw::None || !readLine(position, lineOf(draft.mainLine()))) return std::nullopt;
  MateSearch search(kNodesToTrim);
  if (!search.matesWithin(position, draft.plies())) return std::nullopt;
  return draftOf(search, position, draft.plies(), draft.mainLine());
}

/// Nothing when it cannot be told whether some piece is needed.
std::optional<Draft> trimmed(const Draft& draft) {
  bool undecided = false;
  for (Square square : draft.position.occupied() - SquareSet::of(draft.position.king(kDefender))) {
    try {
      if (const auto lighter = without(draft, square)) return trimmed(*lighter);
    } catch (const BudgetSpent&) {
      undecided = true;
    }
  }
  return undecided ? std::nullopt : std::optional(draft);
}

}  // namespace

std::optional<Draft> compose(std::uint64_t seed, int plies) {
  Dice dice(seed);
  std::optional<Draft> draft;
  const int startPlies = std::min(2 * dice.roll(0, plies / 2) + 1, kLongestStart);
  while (!draft) draft = tryPosition(randomPosition(dice), std::min(startPlies, 3), startPlies);

  // A draft that has come far has earned more patience.
  for (int trial = 0; trial < kPatience * draft->plies() * draft->plies() && draft->plies() < plies; ++trial) {
    Position position = draft->position;
    const bool lengthens = dice.oneIn(2);
    if (lengthens) position = twoPliesEarlier(position, dice);
    if (!lengthens || dice.oneIn(2)) position = varied(position, dice);
    const auto next = tryPosition(position, draft->plies() + (lengthens ? 2 : 0), draft->plies() + 2);
    if (next && next->merit >= draft->merit - kMeritGivenUp) draft = next;
  }
  // The easy levels want plain works too, so the effort that goes into polishing varies.
  for (int trials = dice.roll(0, kPolishingTrials); trials > 0; --trials) {
    const auto next = tryPosition(varied(draft->position, dice), draft->plies(), draft->plies());
    if (next && next->merit + next->level > draft->merit + draft->level - dice.roll(0, 1)) draft = next;
  }
  return trimmed(*draft);
}

}  // namespace solvane::works

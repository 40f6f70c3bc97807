#include "solver/Convention.h"

#include <algorithm>
#include <utility>

namespace solvane::server {
namespace {

/// What one question costs from the budget of the search. This also bounds the memory for the answers.
constexpr std::uint64_t kNodesPerQuestion = 8;

/// Whether the defence is an interposition that the checking piece can take so that `mates` holds, although the
/// piece that was taken goes back to the defender.
bool isTakenInVain(const Position& position, Move defence, auto mates) {
  if (!position.gap().has(defence.to) || position.mover(defence).kind() == kKing) return false;
  const Square checker = position.checkers(kDefender).first();
  const Position blocked = position.after(defence);
  return std::ranges::any_of(blocked.checks(), [&](Move capture) {
    if (capture.from != checker || capture.to != defence.to) return false;
    Position next = blocked.after(capture);
    next.handOver(kAttacker, position.mover(defence).kind());
    return mates(next);
  });
}

}  // namespace

bool onlyFutileInterpositionsRemain(const Position& position) {
  if (!position.flights().empty()) return false;
  // A piece that is taken at once could be of any kind, so one drop stands for all on its square.
  std::optional<Square> cleared;
  return std::ranges::all_of(position.evasions(), [&](Move defence) {
    if (defence.isDrop() && std::exchange(cleared, defence.to) == defence.to) return true;
    return isTakenInVain(position, defence, onlyFutileInterpositionsRemain);
  });
}

bool Convention::isFutile(const Position& position, Move defence, int plies) {
  return isTakenInVain(position, defence, [&](const Position& next) { return matesWithin(next, plies); });
}

bool Convention::isAnsweredWithin(const Position& position, Move defence, int plies) {
  return matesWithin(position.after(defence), plies - 1) || isFutile(position, defence, plies);
}

bool Convention::matesWithin(const Position& position, int plies) {
  if (plies < 0) return false;
  const std::pair question(position.key(), plies);
  if (const auto answer = known_.find(question); answer != known_.end()) return answer->second;
  search_.spend(kNodesPerQuestion);
  if (search_.matesWithin(position, plies)) return true;
  if (search_.isKnownEscape(position)) return false;

  const auto mating = [&](Move check) { return matesWithin(position.after(check), plies - 1); };
  const bool mates = position.turn() == kAttacker ? std::ranges::any_of(position.checks(), mating)
                                                  : everyDefenceFails(position, plies);
  return known_[question] = mates;
}

bool Convention::everyDefenceFails(const Position& position, int plies) {
  const Moves defences = position.evasions();
  const auto answered = [&](Move defence) { return isAnsweredWithin(position, defence, plies); };
  const auto lasts = [&](Move defence) { return lastsJust(position, defence, plies); };
  if (!std::ranges::all_of(defences, answered)) return false;
  // An interposition is only futile beside a defence that lasts as long without it.
  return plies == 0 || std::ranges::any_of(defences, lasts) || matesWithin(position, plies - 2);
}

std::optional<int> Convention::mateLength(const Position& position) {
  auto plies = search_.mateLength(position);
  while (plies && matesWithin(position, *plies - 2)) *plies -= 2;
  return plies;
}

bool Convention::lastsJust(const Position& position, Move move, int plies) {
  const Position next = position.after(move);
  return matesWithin(next, plies - 1) && !matesWithin(next, plies - 3);
}

std::vector<Move> Convention::bestMoves(const Position& position, int plies) {
  std::vector<Move> best;
  std::vector<Move> futile;
  for (Move move : position.moves()) {
    if (!lastsJust(position, move, plies)) continue;
    (position.turn() == kDefender && isFutile(position, move, plies - 2) ? futile : best).push_back(move);
  }
  return best.empty() ? futile : best;
}

std::vector<Move> Convention::mateLine(const Position& position, int plies, std::span<const Move> hint) {
  if (plies == 0) return {};
  search_.spend(kNodesPerQuestion);
  std::vector<Move> moves = bestMoves(position, plies);
  if (!hint.empty()) std::ranges::stable_partition(moves, [&](Move move) { return move == hint.front(); });

  std::vector<Move> fallback;
  for (Move move : moves) {
    std::vector<Move> line = mateLine(position.after(move), plies - 1, hint.empty() ? hint : hint.subspan(1));
    line.insert(line.begin(), move);
    if (position.after(line).hand(kAttacker).empty()) return line;
    if (fallback.empty()) fallback = line;
  }
  return fallback;
}

}  // namespace solvane::server

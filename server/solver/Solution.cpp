#include "solver/Solution.h"

#include <algorithm>

#include "solver/Convention.h"

namespace solvane::server {
namespace {

/// Each free choice of promotion doubles the variations, so a long line could have no end of them.
constexpr std::size_t kMaxVariations = 256;

class Examiner {
 public:
  Examiner(MateSearch& search, const Position& start, Detours detours)
      : search_(search), convention_(search), start_(start), detours_(detours) {}

  Solution examine(std::vector<Move> line) {
    if (!search_.mates(start_)) return {Fault::NoMate};
    if (line.empty()) line = convention_.mateLine(start_, convention_.mateLength(start_).value());
    if (line.size() % 2 == 0 || !onlyFutileInterpositionsRemain(start_.after(line))) return {Fault::Unfinished};
    if (!defenceIsBest(line)) return solution_;
    if (!start_.after(line).hand(kAttacker).empty()) return {.fault = Fault::PiecesLeft, .evidence = line};
    collect(line, 0);
    return solution_;
  }

 private:
  static std::vector<Move> branchOf(std::span<const Move> line, std::size_t ply, Move move) {
    std::vector<Move> branch(line.begin(), line.begin() + ply);
    branch.push_back(move);
    return branch;
  }

  bool fail(Fault fault, std::vector<Move> evidence) {
    solution_ = {.fault = fault, .evidence = std::move(evidence)};
    return false;
  }

  /// From the end backwards, so that the line's own reply is already known to be answered in time.
  bool defenceIsBest(std::span<const Move> line) {
    for (int ply = std::ssize(line) - 2; ply > 0; ply -= 2) {
      const Position position = start_.after(line.first(ply));
      for (Move defence : position.evasions()) {
        if (defence == line[ply] || convention_.isAnsweredWithin(position, defence, line.size() - ply)) continue;
        const bool escapes = !search_.mates(position.after(defence));
        return fail(escapes ? Fault::Refuted : Fault::LongerDefence, branchOf(line, ply, defence));
      }
    }
    return true;
  }

  bool isSecondSolution(const Position& position, Move check) {
    const Position next = position.after(check);
    return search_.mates(next) && (detours_ == Detours::Faulty || search_.matesAvoiding(next, position));
  }

  /// The line with the other choice of promotion at that ply, if that mates in just as many plies.
  std::vector<Move> twinLine(std::span<const Move> line, std::size_t ply) {
    std::vector<Move> twin = branchOf(line, ply, line[ply].twin());
    const Position next = start_.after(twin);
    const int left = line.size() - twin.size();
    if (!search_.mates(next) || !convention_.matesWithin(next, left) || convention_.matesWithin(next, left - 2))
      return {};
    for (Move move : convention_.mateLine(next, left, line.subspan(twin.size()))) twin.push_back(move);
    return twin;
  }

  /// Stores the line and those that branch off it from the attacker's move at `ply` on. False on a fault.
  bool collect(std::span<const Move> line, std::size_t ply) {
    if (solution_.variations.size() >= kMaxVariations) throw BudgetSpent();
    const Position position = start_.after(line.first(ply));
    if (ply + 1 == line.size()) {
      solution_.variations.emplace_back(line.begin(), line.end());
      for (Move check : position.checks()) {
        if (check == line[ply] || !onlyFutileInterpositionsRemain(position.after(check))) continue;
        solution_.variations.push_back(branchOf(line, ply, check));
      }
      return true;
    }
    if (!collect(line, ply + 2)) return false;
    for (Move check : position.checks()) {
      if (check == line[ply]) continue;
      if (const auto twin = check == line[ply].twin() ? twinLine(line, ply) : std::vector<Move>(); !twin.empty()) {
        if (!collect(twin, ply + 2)) return false;
      } else if (isSecondSolution(position, check)) {
        return fail(Fault::SecondSolution, branchOf(line, ply, check));
      }
    }
    return true;
  }

  MateSearch& search_;
  Convention convention_;
  Position start_;
  Detours detours_;
  Solution solution_;
};

}  // namespace

Solution solve(MateSearch& search, const Position& start, std::span<const Move> line, Detours detours) {
  return Examiner(search, start, detours).examine({line.begin(), line.end()});
}

}  // namespace solvane::server

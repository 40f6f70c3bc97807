#include "solver/WrongLines.h"

#include <algorithm>
#include <iterator>

#include "solver/Motifs.h"
#include "solver/Notation.h"
#include "solver/PositionText.h"

namespace solvane::server {
namespace {

constexpr std::uint64_t kNodesPerCheck = 10'000;
/// Most mistakes are made early, and a long work would otherwise cost a search for each of hundreds of checks.
constexpr std::size_t kLastPly = 6;

// The last digit of an arrow code.
constexpr char kPlainArrow = '0';
constexpr char kInterposedPiece = '4';
/// The picture of a defender's piece is this plus its kind.
constexpr int kDefenderFrames = 20;

struct Candidate {
  WrongLine line;
  int temptation;
};

std::string arrowOf(Move reply) {
  if (reply.isDrop())
    return xyOf(reply.to).str() + std::to_string(kDefenderFrames + reply.dropped()) + kInterposedPiece;
  return xyOf(reply.from).str() + xyOf(reply.to).str() + kPlainArrow;
}

/// What the reply does against the check, in the words that follow its name.
std::string howItDefends(const Position& checked, Move check, Move reply) {
  if (const Piece taken = checked.at(reply.to)) {
    // "△同玉" tells what it takes; elsewhere the player may not see at once what is lost.
    return reply.to == check.to ? "と取られて" : "と" + std::string(spokenName(taken)) + "を取られて";
  }
  if (checked.mover(reply).kind() == kKing) return "と逃げられて";
  return reply.isDrop() ? "と合駒をされて" : "と移動合をされて";
}

/// The first of the replies that is proven to escape.
std::optional<Move> firstEscape(MateSearch& search, const Position& checked, std::span<const Move> replies) {
  for (Move reply : replies) {
    try {
      search.setBudget(kNodesPerCheck / replies.size());
      if (!search.mates(checked.after(reply))) return reply;
    } catch (const BudgetSpent&) {
      // Another reply may be easier to prove.
    }
  }
  return std::nullopt;
}

/// The first reply that is proven to escape, captures before flights and flights before interpositions.
std::optional<Move> refutationOf(MateSearch& search, const Position& checked) {
  const Moves evasions = checked.evasions();
  std::vector<Move> replies(evasions.begin(), evasions.end());
  std::ranges::stable_partition(replies, [&](Move reply) { return static_cast<bool>(checked.at(reply.to)); });
  return firstEscape(search, checked, replies);
}

/// The line up to the first of the further moves, and the names of the further moves.
std::pair<Line, std::vector<std::string>> named(const Ban& start, std::span<const Move> played,
                                                std::vector<Move> further) {
  further.insert(further.begin(), played.begin(), played.end());
  Line line = lineOf(further);
  std::vector<std::string> names = moveNames(start, line);
  names.erase(names.begin(), names.begin() + played.size());
  line.resize(played.size() + 1);
  return {line, names};
}

/// The check after `played`, which leads to `position`, refuted by the reply: its moves, its arrow and its words.
WrongLine refutedLine(const Ban& start, const Position& position, std::span<const Move> played, Move check,
                      Move reply) {
  const auto [moves, names] = named(start, played, {check, reply});
  const std::string text =
      names[0] + "は" + names[1] + howItDefends(position.after(check), check, reply) + "詰みません。";
  return {moves, arrowOf(reply), text};
}

/// A check tempts when it wins a piece, looks safe, leaves the king little room, and mates against a careless reply.
int temptationOf(const Position& position, Move check) {
  const Position checked = position.after(check);
  const Moves replies = checked.evasions();
  const bool hangs = std::ranges::count(replies, check.to, &Move::to) > 0;
  const bool nearlyMates =
      std::ranges::any_of(replies, [&](Move reply) { return mateInOne(checked.after(reply)).isMate(); });
  return (position.at(check.to) ? 2 : 0) + (hangs ? 0 : 3) + (nearlyMates ? 3 : 0) - checked.flights().size();
}

class Collector {
 public:
  Collector(MateSearch& search, const Position& start) : search_(search), start_(start), ban_(banOf(start)) {}

  /// Looks at the checks that leave the main line after `played`, where `right` is the move to find.
  void addChecks(std::span<const Move> played, Move right) {
    const Position position = start_.after(played);
    const Moves checks = position.checks();
    const int lateness = static_cast<int>(played.size());
    if (const auto drop = forbiddenPawnMate(position)) addPawnMate(played, *drop);
    for (Move check : checks) {
      // Nobody declines a promotion by mistake.
      const bool declines = !check.promotes && std::ranges::count(checks, check.twin()) > 0;
      if (check == right || declines) continue;
      const auto reply = refutationOf(search_, position.after(check));
      if (!reply) continue;
      const int nearMiss = check == right.twin() ? kNearMiss : 0;
      candidates_.push_back(
          {refutedLine(ban_, position, played, check, *reply), temptationOf(position, check) + nearMiss - lateness});
    }
  }

  std::vector<WrongLine> mostTempting() {
    std::ranges::stable_sort(candidates_, std::greater(), &Candidate::temptation);
    std::vector<WrongLine> lines;
    for (const Candidate& candidate : candidates_) {
      if (lines.size() < Work::kMaxWrongLines) lines.push_back(candidate.line);
    }
    return lines;
  }

 private:
  /// Outweighs all else: the player who falls for this has nearly solved the work, or believes so.
  static constexpr int kNearMiss = 20;

  void addPawnMate(std::span<const Move> played, Move drop) {
    const auto [moves, names] = named(ban_, played, {drop});
    candidates_.push_back(
        {{moves, std::string(ShogiConst::FLG_OFF), names[0] + "は打ち歩詰めの反則です。"}, kNearMiss});
  }

  MateSearch& search_;
  Position start_;
  Ban ban_;
  std::vector<Candidate> candidates_;
};

}  // namespace

std::vector<WrongLine> wrongLinesOf(MateSearch& search, const Position& start, std::span<const Move> mainLine) {
  Collector collector(search, start);
  for (std::size_t ply = 0; ply < mainLine.size() && ply <= kLastPly; ply += 2) {
    collector.addChecks(mainLine.first(ply), mainLine[ply]);
  }
  return collector.mostTempting();
}

std::optional<WrongLine> reworded(MateSearch& search, const Position& start, const WrongLine& line) {
  // A forbidden pawn drop has no reply to name.
  if (line.arrows == ShogiConst::FLG_OFF) return line;
  const auto moves = readLine(start, line.moves);
  if (!moves || moves->empty()) return std::nullopt;
  const std::span<const Move> played(moves->begin(), moves->end() - 1);
  const Position position = start.after(played);
  const Position checked = position.after(moves->back());
  // The replies that differ only in their promotion share an arrow; the search chooses between them as before.
  const std::string_view arrow = std::string_view(line.arrows).substr(0, line.arrows.find('@'));
  std::vector<Move> drawn;
  std::ranges::copy_if(checked.evasions(), std::back_inserter(drawn),
                       [&](Move reply) { return arrowOf(reply) == arrow; });
  const auto reply = firstEscape(search, checked, drawn);
  if (!reply) return std::nullopt;
  return refutedLine(banOf(start), position, played, moves->back(), *reply);
}

}  // namespace solvane::server

/*
 * Describes a solved problem by what its checks are like, and derives a level and tags from that.
 * `motifsOf` replays the first variation and records motifs for each of the attacker's moves, and
 * then looks at the final position for the mating piece and the name of the mate. `levelOf` and
 * `tagsOf` work from that record, so they need no search.
 */
#include "solver/Motifs.h"

#include <algorithm>
#include <cmath>

namespace solvane::server {
namespace {

constexpr std::size_t kMaxTags = 4;

struct LevelRange {
  int lowest;
  int highest;
};
/// For one ply, three, five and so on.
constexpr LevelRange kLevelRanges[] = {{1, 4}, {3, 12}, {10, 19}, {17, 25}, {23, 29}, {26, 30}, {29, 30}};

bool contains(const Moves& moves, Move move) { return std::ranges::count(moves, move) > 0; }

// `ply` is the even index of a check in the first variation. The other variations are read at the
// same index, so they must reach that far too.
CheckMotifs motifsOfCheck(const Position& position, std::span<const std::vector<Move>> variations, std::size_t ply) {
  const std::vector<Move>& line = variations.front();
  const Move check = line[ply];
  const Moves checks = position.checks();
  const Position next = position.after(check);
  const SquareSet checkers = next.checkers(kDefender);
  const bool twinMates = std::ranges::any_of(variations, [&](const auto& other) { return other[ply] == check.twin(); });

  CheckMotifs motifs{.piece = position.mover(check)};
  // A move that can be made with or without promotion counts once, by its plain form: five checks
  // with one such pair are four choices. As the check played is among them, the count is at least
  // 1, which the logarithm in `hardnessOf` needs.
  motifs.choices =
      std::ranges::count_if(checks, [&](Move move) { return !move.promotes || !contains(checks, move.twin()); });
  motifs.captures = static_cast<bool>(position.at(check.to));
  motifs.doubleCheck = checkers.hasSeveral();
  // The moved piece gives no check itself, so another one behind it does.
  motifs.discovered = !checkers.has(check.to);
  motifs.declinesPromotion = !check.promotes && contains(checks, check.twin()) && !twinMates;
  motifs.avoidsPawnDropMate = forbiddenPawnMate(position).has_value();
  // The last check has no reply, so its two motifs here keep their defaults.
  if (ply + 1 < line.size()) {
    const Move reply = line[ply + 1];
    motifs.sacrifice = !motifs.captures && reply.to == check.to;
    motifs.metByInterposition = next.gap().has(reply.to) && next.mover(reply).kind() != kKing;
  }
  return motifs;
}

// `ranks` keeps its sign because the defender's king faces the higher ranks: with the king on rank
// 1 and a gold on rank 2 of the same file it is 1, the gold at the head. A diagonal gold has no
// name, nor has a mate in which the last piece moved gives no check.
std::string mateNameOf(const Position& end, Square last) {
  if (!end.checkers(kDefender).has(last)) return "";
  const Piece piece = end.at(last);
  const int files = std::abs(fileOf(last) - fileOf(end.king(kDefender)));
  const int ranks = rankOf(last) - rankOf(end.king(kDefender));
  if (piece == Piece(kAttacker, kKnight)) return "吊るし桂";
  if (piece == Piece(kAttacker, kPawn)) return "突き歩詰";
  if (piece.kind() != kGold) return "";
  if (files == 0) return ranks > 0 ? "頭金" : "尻金";
  return ranks == 0 ? "腹金" : "";
}

/// From 0 for a forced, natural check to about 1 for a surprise among many.
double hardnessOf(const CheckMotifs& check) {
  // One choice adds 0, eight add 0.6 and 32 add 1.
  double hardness = std::log2(check.choices) / 5;
  if (check.sacrifice) hardness += check.piece.isMajor() ? 0.4 : 0.25;
  if (check.discovered || check.doubleCheck) hardness += 0.2;
  if (check.declinesPromotion) hardness += 0.2;
  if (check.metByInterposition) hardness += 0.3;
  if (check.captures) hardness -= 0.1;
  return hardness;
}

}  // namespace

int Motifs::count(bool CheckMotifs::*motif) const { return std::ranges::count(checks, true, motif); }

// The first variation must hold at least one move, as its last one is read for the mate.
Motifs motifsOf(const Position& start, std::span<const std::vector<Move>> variations) {
  const std::span<const Move> line = variations.front();
  Motifs motifs;
  for (std::size_t ply = 0; ply < line.size(); ply += 2) {
    motifs.checks.push_back(motifsOfCheck(start.after(line.first(ply)), variations, ply));
  }
  const Position end = start.after(line);
  const SquareSet checkers = end.checkers(kDefender);
  // After a purely discovered mate the piece that moved is not the one that mates, so a checking
  // piece is taken instead.
  motifs.matingPiece = end.at(checkers.has(line.back().to) ? line.back().to : checkers.first());
  motifs.mateName = mateNameOf(end, line.back().to);
  return motifs;
}

std::optional<Move> forbiddenPawnMate(const Position& position) {
  if (position.hand(kAttacker).count(kPawn) == 0) return std::nullopt;
  // A defender's pawn standing on the king's square would go to the one square from which an
  // attacker's pawn gives check. The set is empty when that square is off the board or occupied.
  for (Square to : kGeometry.reach({kDefender, kPawn}, position.king(kDefender)) - position.occupied()) {
    const Move drop = Move::drop(kPawn, to);
    if (!position.hasPawnOnFile(kAttacker, fileOf(to)) && position.after(drop).isMated()) return drop;
  }
  return std::nullopt;
}

// There must be at least one check, or the index below would wrap around. The mean over the checks
// keeps length out of the hardness, as the range accounts for it; from 13 plies on the last range
// serves.
int levelOf(const Position& start, const Motifs& motifs) {
  constexpr double kEasiest = 0.4;
  constexpr double kHardest = 0.98;
  constexpr double kHardnessPerPiece = 0.025;
  double hardness = 0;
  for (const CheckMotifs& check : motifs.checks) hardness += hardnessOf(check) / motifs.checks.size();
  hardness += kHardnessPerPiece * start.occupied().size();

  const auto [lowest, highest] = kLevelRanges[std::min(motifs.checks.size(), std::size(kLevelRanges)) - 1];
  const double share = (hardness - kEasiest) / (kHardest - kEasiest);
  // The 1 added gives each level of the range an equal share. Three checks with a hardness of 0.7
  // have a share of about 0.52 of the ten levels from 10 to 19, which gives 15. A hardness outside
  // the two bounds is clamped.
  return std::clamp(lowest + static_cast<int>(share * (highest - lowest + 1)), lowest, highest);
}

std::string lengthName(int plies) {
  static constexpr std::string_view kDigits[] = {"", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
  if (plies >= 100) return std::to_string(plies) + "手詰";
  // The tens digit is written only from 20 on: 13 becomes "十三手詰" and 21 "二十一手詰".
  std::string name(plies >= 20 ? kDigits[plies / 10] : "");
  return name.append(plies >= 10 ? "十" : "").append(kDigits[plies % 10]).append("手詰");
}

std::vector<std::string> tagsOf(const Motifs& motifs) {
  // The order is the priority, as the list is cut to `kMaxTags`. The length comes first, so three
  // motifs already push out the name of the mate.
  constexpr std::pair<bool CheckMotifs::*, std::string_view> kTags[] = {
      {&CheckMotifs::avoidsPawnDropMate, "打ち歩詰"}, {&CheckMotifs::metByInterposition, "合駒"},
      {&CheckMotifs::declinesPromotion, "不成"},      {&CheckMotifs::doubleCheck, "両王手"},
      {&CheckMotifs::discovered, "開き王手"},         {&CheckMotifs::sacrifice, "捨て駒"}};
  std::vector<std::string> tags{lengthName(motifs.plies())};
  for (const auto& [motif, tag] : kTags) {
    if (motifs.count(motif) > 0) tags.emplace_back(tag);
  }
  if (!motifs.mateName.empty()) tags.push_back(motifs.mateName);
  tags.resize(std::min(tags.size(), kMaxTags));
  return tags;
}

}  // namespace solvane::server

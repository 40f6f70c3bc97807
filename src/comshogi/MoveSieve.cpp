/*
 * Finds moves and checks from sets of squares instead of by trial moves. The constructor places
 * the pieces, then finds the kings, then the lines aimed at each king; the lines need the complete
 * occupancy, so this order matters. addMoves and addChecks work out the permitted targets of one
 * piece, and add filters its move table by them, which keeps the table's order. The sets are not
 * updated later, so a changed board needs a new sieve.
 */
#include "comshogi/MoveSieve.h"

#include <algorithm>

#include "comshogi/ShogiUtil.h"

namespace solvane {
namespace {

using namespace ShogiConst;

int kingSquare(const Ban& ban, int owner, int none) {
  const Koma* gyoku = ban.getGyokuByB(owner);
  return gyoku && gyoku->isOnBoard() ? squareIndex(gyoku->xy()) : none;
}

}  // namespace

MoveSieve::MoveSieve(const Ban& ban) : b_(ban.b) {
  for (const Koma& koma : ban.pieces()) {
    if (!place(koma)) return;
  }
  mover_.king = kingSquare(ban, b_, kNone);
  enemy_.king = kingSquare(ban, ShogiUtil::getEnemyBByB(b_), kNone);
  findLines(mover_, enemy_);
  findLines(enemy_, mover_);
  // An open line at the enemy king means that the side to move could capture it. Leaving the loop
  // above early keeps applies_ false as well.
  applies_ = std::ranges::none_of(enemy_.lines(), [](const Line& line) { return line.blocker == kNone; });
}

/// False for a piece that the sieve cannot handle.
inline bool MoveSieve::place(const Koma& koma) {
  const bool isOwnPawn = koma.b == b_ && koma.kkn == KOMA_KIND_FU && !koma.xybn.isPromoted();
  if (!koma.isOnBoard()) {
    hasPawnInHand_ |= isOwnPawn && koma.isKomadai();
    // A hand code must carry its own kind digit and no promotion; the empty piece fails this test
    // too.
    return koma.xy().isOutOfPlay() || (koma.xy() == Xy::hand(koma.kkn) && !koma.xybn.isPromoted());
  }
  const int square = squareIndex(koma.xy());
  if (occupied_[square] || koma.kkn == 0 || (koma.b != KOMA_SENTE && koma.b != KOMA_GOTE)) return false;

  Side& side = koma.b == b_ ? mover_ : enemy_;
  occupied_[square] = true;
  side.occupied[square] = true;
  side.pieceStore[side.pieceCount++] = {square, &tables_.reach(koma.kkn, koma.b, koma.xybn.isPromoted(), square)};
  if (isOwnPawn) {
    // Tested before the file is marked, so the second own pawn on a file sets the flag.
    hasDoubledPawns_ |= pawnFiles_[square % BANX];
    pawnFiles_[square % BANX] = true;
  }
  return true;
}

void MoveSieve::findLines(Side& side, const Side& enemy) const {
  if (side.king == kNone) return;
  for (const auto& [square, reach] : enemy.pieces()) {
    if (!(*reach)[side.king]) continue;
    const SquareSet blockers = tables_.between(square, side.king) & occupied_;
    // A move takes away at most one blocker, so a line with two or more cannot open and is not
    // stored.
    if (blockers.count() > 1) continue;
    side.lineStore[side.lineCount++] = {square, blockers.none() ? kNone : firstSquare(blockers)};
  }
}

/// Where the piece may end up, given that its table has the move and its path is clear.
inline SquareSet MoveSieve::targetsOf(const Koma& koma) const {
  const int from = koma.isOnBoard() ? squareIndex(koma.xy()) : kNone;
  if (from != kNone && from == mover_.king) return kingTargets(koma);

  SquareSet targets = from == kNone ? ~occupied_ : ~mover_.occupied;
  if (from == kNone && koma.kkn == KOMA_KIND_FU) targets &= pawnDropTargets();
  // A line that is open, or that this piece would open, must be blocked or its attacker captured.
  for (const auto& [attacker, blocker] : mover_.lines()) {
    // A pinned piece may still move along its line. With two checks both sets are intersected,
    // which leaves no square, so only the king can answer.
    if (blocker == kNone || blocker == from) targets &= SquareSet(tables_.between(attacker, mover_.king)).set(attacker);
  }
  return targets;
}

SquareSet MoveSieve::pawnDropTargets() const {
  SquareSet targets;
  if (hasDoubledPawns_) return targets;
  const SquareSet freeFiles((~pawnFiles_).to_ulong());
  // Each round moves the ranks built so far up by one rank and fills the first again. With own
  // pawns on two files, 7 free files times 9 ranks give 63 squares; targetsOf then takes out the
  // occupied ones.
  for (int rank = 0; rank < BANY; ++rank) targets = targets << BANX | freeFiles;
  return targets;
}

SquareSet MoveSieve::kingTargets(const Koma& king) const {
  SquareSet targets = tables_.reach(king.kkn, king.b, false, mover_.king) & ~mover_.occupied;
  // The king casts no shadow: it cannot step back along the line of a check.
  const SquareSet others = SquareSet(occupied_).reset(mover_.king);
  for (const auto& [square, reach] : enemy_.pieces()) {
    for (SquareSet aimedAt = *reach & targets; aimedAt.any();) {
      const int to = firstSquare(aimedAt);
      aimedAt[to] = false;
      // The squares between do not include `to`, so an enemy piece standing there still counts as
      // guarded and the king may not capture it.
      if ((tables_.between(square, to) & others).none()) targets[to] = false;
    }
  }
  return targets;
}

/// Where the piece on `from` uncovers a check by going.
SquareSet MoveSieve::discoveringTargets(int from) const {
  for (const auto& [attacker, blocker] : enemy_.lines()) {
    // A drop passes kNone, which matches no blocker, because applies_ has ruled out open lines at
    // this king. Squares on the line are left out, since the piece would go on blocking there.
    if (blocker == from) return ~tables_.between(attacker, enemy_.king);
  }
  return {};
}

template <class Keep>
void MoveSieve::add(const Koma& koma, const SquareSet& targets, MoveList& moves, Keep keep) const {
  const MoveList* candidates = moveTables_[koma.kkn - 1].find(koma.xybn);
  if (!candidates || targets.none()) return;
  const bool slides = koma.isOnBoard() && ShogiUtil::isJumpByKkn(koma.kkn);
  const int from = slides ? squareIndex(koma.xy()) : kNone;
  for (const Xyxyn& move : *candidates) {
    const int to = squareIndex(move.to());
    if (targets[to] && (!slides || isClear(from, to)) && keep(move, to)) moves.push_back(move);
  }
}

void MoveSieve::addMoves(const Koma& koma, MoveList& moves) const {
  add(koma, targetsOf(koma), moves, [](const Xyxyn&, int) { return true; });
}

void MoveSieve::addChecks(const Koma& koma, MoveList& moves) const {
  if (enemy_.king == kNone) return;
  // A piece attacks the king from just those squares that the same piece of the other side attacks from the king's.
  const int enemyB = ShogiUtil::getEnemyBByB(b_);
  const SquareSet& asItIs = tables_.reach(koma.kkn, enemyB, koma.xybn.isPromoted(), enemy_.king);
  const SquareSet& promoted = tables_.reach(koma.kkn, enemyB, true, enemy_.king);
  const int from = koma.isOnBoard() ? squareIndex(koma.xy()) : kNone;
  const SquareSet discovering = discoveringTargets(from);
  SquareSet others = occupied_;
  SquareSet candidates = asItIs;
  if (from != kNone) {
    others[from] = false;
    candidates = (asItIs | promoted | discovering) & tables_.reach(koma.kkn, b_, koma.xybn.isPromoted(), from);
  }
  add(koma, targetsOf(koma) & candidates, moves, [&](const Xyxyn& move, int to) {
    // A move checks as the piece it becomes, so on one square the promoting move may give check
    // while the plain one does not.
    const bool aims = (move.promotes() ? promoted : asItIs)[to];
    return discovering[to] || (aims && (tables_.between(to, enemy_.king) & others).none());
  });
}

std::optional<Xyxyn> MoveSieve::checkingPawnDrop() const {
  if (!hasPawnInHand_ || enemy_.king == kNone) return std::nullopt;
  Koma pawn;
  pawn.setByKnAndXybn(KOMA_NUMBER_ST_FU, {Xy::hand(KOMA_KIND_FU), b_, NARI_FUNARI});
  // The one candidate is the square in front of the king. It cannot be the pawn's last rank, since
  // the king stands one rank farther on, so the move table need not be asked.
  const SquareSet targets =
      targetsOf(pawn) & tables_.reach(KOMA_KIND_FU, ShogiUtil::getEnemyBByB(b_), false, enemy_.king);
  if (targets.none()) return std::nullopt;
  return Xyxyn(pawn.xy(), squareAt(firstSquare(targets)), ACTION_FUNARI);
}

}  // namespace solvane

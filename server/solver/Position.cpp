/*
 * Holds a shogi position for a mate search and generates the moves that matter there: the
 * attacker's checks and the defender's answers to check. The board, the piece sets, the king
 * squares and the key change together in put and take, and after applies a move to a copy. The
 * generators start from the king's square, narrow the candidates with geometry sets and then test
 * for pieces in the way. Judging a pawn drop that checks leads back into evasions through isMated.
 */
#include "solver/Position.h"

namespace solvane::server {
namespace {

/// Whether a piece that goes from one square to the other stays on its line through the king.
bool staysInLine(Square king, Square from, Square to) {
  // The first test holds when the piece backs away from the king along the line, the second when
  // it comes nearer.
  return kGeometry.between(king, to).has(from) || kGeometry.between(king, from).has(to);
}

}  // namespace

void Position::put(Square square, Piece piece) {
  assert(!board_[square]);
  board_[square] = piece;
  pieces_[piece.side()] |= SquareSet::of(square);
  // XOR undoes itself, so the same step in take removes the piece from the key.
  key_ ^= kGeometry.key(piece, square);
  if (piece.kind() == kKing) king_[piece.side()] = square;
}

Piece Position::take(Square square) {
  const Piece piece = board_[square];
  assert(piece);
  board_[square] = {};
  pieces_[piece.side()] -= SquareSet::of(square);
  key_ ^= kGeometry.key(piece, square);
  if (piece.kind() == kKing) king_[piece.side()] = kSquareCount;
  return piece;
}

void Position::handOver(Side from, Kind kind) {
  // Hand::remove ignores a missing piece but add does not, so without this test a piece would
  // appear from nothing.
  if (hands_[from].count(kind) == 0) return;
  hands_[from].remove(kind);
  hands_[opponentOf(from)].add(kind);
}

Position Position::after(Move move) const {
  Position next = *this;
  if (move.isDrop()) {
    next.hands_[turn_].remove(move.dropped());
  } else {
    next.take(move.from);
    // Only the kind reaches the hand, so a captured piece loses its promotion. It must leave
    // before put, which wants an empty square.
    if (at(move.to)) next.hands_[turn_].add(next.take(move.to).kind());
  }
  // The mover is read from this position, since in the copy its square is already empty.
  next.put(move.to, move.promotes ? mover(move).promoted() : mover(move));
  next.turn_ = opponentOf(turn_);
  return next;
}

Position Position::after(std::span<const Move> line) const {
  Position next = *this;
  for (Move move : line) next = next.after(move);
  return next;
}

SquareSet Position::checkers(Side side) const {
  SquareSet found;
  if (!hasKing(side)) return found;
  for (Square from : pieces(opponentOf(side))) {
    if (kGeometry.reach(at(from), from).has(king(side)) && isClear(from, king(side))) found |= SquareSet::of(from);
  }
  return found;
}

SquareSet Position::shields(Side side) const {
  SquareSet found;
  for (Square from : pieces(opponentOf(side))) {
    if (!kGeometry.reach(at(from), from).has(king(side))) continue;
    const SquareSet inTheWay = kGeometry.between(from, king(side)) & occupied();
    // With two pieces in the way, moving either leaves the line shut, so neither is a shield. An
    // empty line adds nothing.
    if (!inTheWay.hasSeveral()) found |= inTheWay;
  }
  return found;
}

SquareSet Position::flights() const {
  const Square from = king(turn_);
  // A slider's line runs on through the square that the king leaves.
  const SquareSet obstacles = occupied() - SquareSet::of(from);
  // Squares of enemy pieces stay in as captures until the loop finds another enemy piece covering
  // them.
  SquareSet safe = kGeometry.reach(at(from), from) - pieces(turn_);
  for (Square enemy : pieces(opponentOf(turn_))) {
    const SquareSet covered = kGeometry.reach(at(enemy), enemy) & safe;
    if (!at(enemy).slides()) {
      safe -= covered;
      continue;
    }
    for (Square to : covered) {
      // With an enemy rook on file 5, rank 1 and the king on rank 5, rank 6 counts as covered,
      // because the king's own square is not an obstacle.
      if ((kGeometry.between(enemy, to) & obstacles).empty()) safe -= SquareSet::of(to);
    }
  }
  return safe;
}

SquareSet Position::gap() const {
  const SquareSet checking = checkers(turn_);
  // One piece cannot block two checks at once, so a double check has no gap.
  return checking.empty() || checking.hasSeveral() ? SquareSet() : kGeometry.between(checking.first(), king(turn_));
}

bool Position::hasPawnOnFile(Side side, int file) const {
  for (int rank = 1; rank <= ShogiConst::BANY; ++rank) {
    // The comparison includes the promotion bit, so a promoted pawn does not count.
    if (at(squareAt(file, rank)) == Piece(side, kPawn)) return true;
  }
  return false;
}

SquareSet Position::destinations(Square from, bool promotes) const {
  const Piece piece = at(from);
  const SquareSet reach = kGeometry.reach(piece, from);
  if (!promotes) return reach & kGeometry.livingSquares(piece);
  if (!piece.canPromote()) return {};
  const SquareSet zone = kGeometry.promotionZone(turn_);
  return zone.has(from) ? reach : reach & zone;
}

bool Position::mayDrop(Kind kind, Square to) const {
  const Piece piece(turn_, kind);
  if (!kGeometry.livingSquares(piece).has(to)) return false;
  if (kind != kPawn) return true;
  if (hasPawnOnFile(turn_, fileOf(to))) return false;
  const bool givesCheck = kGeometry.reach(piece, to).has(king(opponentOf(turn_)));
  // The trial does not nest: the pawn stands next to the king, so evasions finds no square between
  // them to drop on.
  return !givesCheck || !after(Move::drop(kind, to)).isMated();
}

void Position::addIfKingSafe(Move move, Moves& moves) const {
  // The attacker may have no king to expose. The question is about turn_, the side that has just
  // moved, not the side to move in the new position.
  if (!hasKing(turn_) || after(move).checkers(turn_).empty()) moves.add(move);
}

void Position::addBoardChecks(Square from, bool promotes, bool discovers, Moves& moves) const {
  const Square target = king(kDefender);
  const Piece face = promotes ? at(from).promoted() : at(from);
  // Looks backwards from the king: these are the squares from which the piece, as it stands after
  // the move, would attack him on an empty board.
  const SquareSet aiming = kGeometry.reach(face.opposed(), target);
  const SquareSet candidates = destinations(from, promotes) - pieces(kAttacker);
  for (Square to : discovers ? candidates : candidates& aiming) {
    if (!isClear(from, to)) continue;
    const bool direct = aiming.has(to) && (kGeometry.between(to, target) & (occupied() - SquareSet::of(from))).empty();
    // A shield opens the line behind it only by leaving that line. If it stays, the move counts
    // only when the piece itself gives check.
    if (direct || (discovers && !staysInLine(target, from, to))) addIfKingSafe({from, to, promotes}, moves);
  }
}

Moves Position::checks() const {
  assert(turn_ == kAttacker);
  Moves moves;
  // This can include the defender's pieces, but the loop looks up only the attacker's.
  const SquareSet discoverers = shields(kDefender);
  for (Square from : pieces(kAttacker)) {
    if (at(from).canPromote()) addBoardChecks(from, true, discoverers.has(from), moves);
    addBoardChecks(from, false, discoverers.has(from), moves);
  }
  const Square target = king(kDefender);
  for (Kind kind : kHandKinds) {
    if (hand(kAttacker).count(kind) == 0) continue;
    for (Square to : kGeometry.reach({kDefender, kind}, target) - occupied()) {
      if (isClear(to, target) && mayDrop(kind, to)) addIfKingSafe(Move::drop(kind, to), moves);
    }
  }
  return moves;
}

Moves Position::evasions() const {
  Moves moves;
  const Square own = king(turn_);
  for (Square to : flights()) moves.add({own, to, false});
  const SquareSet checking = checkers(turn_);
  assert(!checking.empty());
  if (checking.hasSeveral()) return moves;

  const SquareSet open = kGeometry.between(checking.first(), own);
  // A pinned piece cannot leave its line, and that line meets the line of the check only at the king.
  for (Square from : pieces(turn_) - SquareSet::of(own) - shields(turn_)) {
    for (bool promotes : {true, false}) {
      // Own pieces need no subtracting here: the squares in open are empty, and the checker is an
      // enemy.
      for (Square to : destinations(from, promotes) & (open | checking)) {
        if (isClear(from, to)) moves.add({from, to, promotes});
      }
    }
  }
  for (Square to : open) {
    for (Kind kind : kHandKinds) {
      if (hand(turn_).count(kind) > 0 && mayDrop(kind, to)) moves.add(Move::drop(kind, to));
    }
  }
  return moves;
}

std::optional<Move> Position::find(std::string_view code) const {
  for (Move move : moves()) {
    if (move.code().view() == code) return move;
  }
  return std::nullopt;
}

}  // namespace solvane::server

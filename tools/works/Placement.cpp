/*
 * Draws positions by chance and tests them with `flawOf`, for the composer to try. The defender's
 * hand is the stock: a piece put on the board comes out of it and a piece removed goes back, which
 * keeps the set full. `varied` edits a position sideways, while `twoPliesEarlier` guesses two
 * plies back and proves the guess by playing it forward.
 */
#include "works/Placement.h"

#include "comshogi/ShogiConst.h"
#include "solver/PositionText.h"

namespace solvane::works {
namespace {

using namespace server;

// Each entry is one lot in the draw.
constexpr int kKingFiles[] = {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 4, 5};
constexpr int kKingRanks[] = {1, 1, 1, 2, 2, 2, 3, 3, 4};
constexpr Kind kAttackingKinds[] = {kPawn, kPawn, kLance, kKnight, kSilver, kSilver,
                                    kGold, kRook, kRook,  kBishop, kBishop};
constexpr Kind kDefendingKinds[] = {kPawn,   kPawn,   kPawn,   kPawn, kLance, kLance, kKnight,
                                    kKnight, kSilver, kSilver, kGold, kGold,  kRook,  kBishop};
constexpr Kind kHeldKinds[] = {kPawn, kLance, kKnight, kKnight, kSilver, kSilver, kGold, kGold, kGold, kRook, kBishop};

Piece randomPiece(Side side, Dice& dice) {
  const Piece piece(side, side == kAttacker ? dice.pick(kAttackingKinds) : dice.pick(kDefendingKinds));
  // Promoted lances, knights and silvers only clutter a diagram: a promoted pawn does the same.
  const bool mayPromote = piece.isMajor() || piece.kind() == kPawn;
  return mayPromote && dice.oneIn(side == kAttacker ? 2 : 8) ? piece.promoted() : piece;
}

/// Takes the piece from the defender's hand. False when there is none.
bool putFromStock(Position& position, Square square, Piece piece) {
  Hand stock = position.hand(kDefender);
  // Counted by kind, so a promoted rook uses up a plain one. Failing here leaves the position
  // untouched.
  if (stock.count(piece.kind()) == 0) return false;
  stock.remove(piece.kind());
  position.setHand(kDefender, stock);
  position.put(square, piece);
  return true;
}

/// Puts a piece from the defender's hand near the king, unless the square that is drawn is no good.
void scatter(Position& position, Piece piece, Dice& dice) {
  const int spread = piece.slides() || (piece.side() == kAttacker && dice.oneIn(2)) ? 3 : 2;
  const int file = fileOf(position.king(kDefender)) + dice.roll(-spread, spread);
  // Many draws miss. For a king in the corner and a spread of 2, both numbers run from -1 to 3,
  // and only eight of those 25 squares are on the board and free of the king. So `addPieces`
  // counts pieces, not tries.
  const int rank = rankOf(position.king(kDefender)) + dice.roll(-2, spread);
  if (!isSquare(file, rank) || position.at(squareAt(file, rank))) return;
  Position next = position;
  if (putFromStock(next, squareAt(file, rank), piece) && flawOf(next) == Flaw::None) position = next;
}

void addPieces(Position& position, Side side, int count, Dice& dice) {
  const int wanted = position.pieces(side).size() + count;
  while (position.pieces(side).size() < wanted) scatter(position, randomPiece(side, dice), dice);
}

// The set must not be empty, or `roll` would divide by zero. With five squares and a roll of 3,
// the fourth is returned.
Square randomSquareOf(SquareSet squares, Dice& dice) {
  for (int skipped = dice.roll(0, squares.size() - 1); skipped > 0; --skipped) ++squares;
  return squares.first();
}

// One time in four this alters the hands, one in four it adds a piece (a third of the other three
// quarters), and otherwise it moves or replaces what stands on the drawn square. Only `scatter`
// tests its result; `varied` judges the whole.
void change(Position& position, Dice& dice) {
  const Square king = position.king(kDefender);
  const Square square = randomSquareOf(position.occupied(), dice);
  const Piece piece = position.at(square);
  if (dice.oneIn(4)) {
    // The side named is the one that gives.
    position.handOver(dice.oneIn(3) ? kDefender : kAttacker, dice.pick(kHeldKinds));
    if (dice.oneIn(2)) position.handOver(kDefender, dice.pick(kHeldKinds));
  } else if (dice.oneIn(3)) {
    scatter(position, randomPiece(dice.oneIn(2) ? kAttacker : kDefender, dice), dice);
  } else if (square == king) {
    const SquareSet steps = kGeometry.reach(piece, king) - position.occupied();
    if (!steps.empty()) position.put(randomSquareOf(steps, dice), position.take(king));
  } else {
    // Back to the stock first, so that the same piece can be put down again. If `scatter` fails,
    // it stays off the board.
    position = withoutPiece(position, square);
    scatter(position, dice.oneIn(2) ? piece : randomPiece(piece.side(), dice), dice);
  }
}

/// Takes the piece back to an empty square from which it could have come. False when there is none.
bool retract(Position& position, Square square, Piece before, Dice& dice) {
  // An opposed piece on the square where this one landed looks back along its move: an attacking
  // pawn on rank 3 came from rank 4.
  const SquareSet origins = kGeometry.reach(before.opposed(), square) - position.occupied();
  if (origins.empty()) return false;
  position.take(square);
  position.put(randomSquareOf(origins, dice), before);
  return true;
}

/// Takes back a reply, mostly one that captured, and then a move or drop of the attacker. Gives the square where that
/// move ended. It asks no rule.
std::optional<Square> retractTwoPlies(Position& position, Dice& dice) {
  const Square replied = dice.oneIn(2) ? position.king(kDefender) : randomSquareOf(position.pieces(kDefender), dice);
  if (!retract(position, replied, position.at(replied), dice)) return std::nullopt;
  Square checked = replied;
  // One time in three the reply took nothing, and any attacking piece may have moved. Otherwise
  // the reply captured the checking piece, which is why that comes from the defender's hand and
  // goes on the square just emptied.
  if (dice.oneIn(3)) {
    if (position.pieces(kAttacker).empty()) return std::nullopt;
    checked = randomSquareOf(position.pieces(kAttacker), dice);
  } else if (!putFromStock(position, replied,
                           dice.oneIn(2) ? randomPiece(kAttacker, dice) : Piece(kAttacker, dice.pick(kHeldKinds)))) {
    return std::nullopt;
  }
  const Piece piece = position.at(checked);
  // Only an unpromoted piece can have been dropped. It returns to the attacker's hand by way of
  // the defender's.
  if (!piece.isPromoted() && !dice.oneIn(3)) {
    position = withoutPiece(position, checked);
    position.handOver(kDefender, piece.kind());
    return checked;
  }
  // A promoted piece may have promoted on this very move; for an unpromoted one both choices are
  // equal.
  const Piece before = dice.oneIn(2) ? piece : Piece(kAttacker, piece.kind());
  return retract(position, checked, before, dice) ? std::optional(checked) : std::nullopt;
}

}  // namespace

Position randomPosition(Dice& dice) {
  static const Position kLoneKing = readPosition(ShogiConst::TUME_CSV).position;
  Position position = kLoneKing;
  const Piece king = position.take(position.king(kDefender));
  const int file = dice.pick(kKingFiles);
  position.put(squareAt(file, dice.pick(kKingRanks)), king);
  addPieces(position, kDefender, dice.roll(1, 4), dice);
  addPieces(position, kAttacker, dice.roll(1, 4), dice);
  for (int held = dice.roll(0, 3); held > 0; --held) position.handOver(kDefender, dice.pick(kHeldKinds));
  return position;
}

Position varied(const Position& position, Dice& dice) {
  for (;;) {
    Position next = position;
    for (int changes = dice.roll(1, 3); changes > 0; --changes) change(next, dice);
    if (next.key() != position.key() && flawOf(next) == Flaw::None) return next;
  }
}

Position twoPliesEarlier(const Position& position, Dice& dice) {
  constexpr int kTries = 200;
  for (int tries = 0; tries < kTries; ++tries) {
    Position earlier = position;
    const auto checked = retractTwoPlies(earlier, dice);
    if (!checked || flawOf(earlier) != Flaw::None) continue;
    // The retraction asked no rule, so a legal check ending on that square and a legal reply must
    // lead back to the given position.
    for (Move check : earlier.checks()) {
      if (check.to != *checked) continue;
      const Position next = earlier.after(check);
      for (Move reply : next.evasions()) {
        if (next.after(reply).key() == position.key()) return earlier;
      }
    }
  }
  // `compose` then demands a longer mate than this position has, and so turns it down unless it
  // was varied too.
  return position;
}

// The square must hold a piece other than the king. A piece of either side goes to the defender,
// unpromoted.
Position withoutPiece(Position position, Square square) {
  Hand stock = position.hand(kDefender);
  stock.add(position.take(square).kind());
  position.setHand(kDefender, stock);
  return position;
}

}  // namespace solvane::works

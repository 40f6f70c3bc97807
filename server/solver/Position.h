#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "solver/Geometry.h"
#include "solver/Move.h"

namespace solvane::server {

/// A position as the search needs it: small enough to copy for every move, and knowing only the moves of a mate
/// problem, which are the attacker's checks and the defender's ways out of them. Pieces have no numbers here.
class Position {
 public:
  Side turn() const { return turn_; }
  Piece at(Square square) const { return board_[square]; }
  SquareSet pieces(Side side) const { return pieces_[side]; }
  SquareSet occupied() const { return pieces_[kAttacker] | pieces_[kDefender]; }
  bool hasKing(Side side) const { return king_[side] != kSquareCount; }
  Square king(Side side) const { return king_[side]; }
  Hand hand(Side side) const { return hands_[side]; }
  /// What both hands hold together.
  Hand pool() const { return hands_[kAttacker] + hands_[kDefender]; }
  /// The piece that the move moves or drops, before any promotion.
  Piece mover(Move move) const { return move.isDrop() ? Piece(turn_, move.dropped()) : at(move.from); }

  /// Equal for positions that differ only in how the two hands share the pool.
  std::uint64_t boardKey() const { return key_ + turn_ + pool().bits() * 0x9e3779b97f4a7c15; }
  std::uint64_t key() const { return boardKey() + hands_[kAttacker].bits() * 0xc2b2ae3d27d4eb4f; }

  // Setting up. `put` wants an empty square and `take` an occupied one.
  void put(Square square, Piece piece);
  Piece take(Square square);
  void setHand(Side side, Hand hand) { hands_[side] = hand; }
  void setTurn(Side side) { turn_ = side; }
  /// Moves a piece from that hand to the other, if it holds one.
  void handOver(Side from, Kind kind);

  [[nodiscard]] Position after(Move move) const;
  [[nodiscard]] Position after(std::span<const Move> line) const;

  /// The enemy pieces that attack the side's king, if it has one.
  SquareSet checkers(Side side) const;
  /// Where the king of the side to move can step to safety.
  SquareSet flights() const;
  /// Where a piece could be put in the way of the check against the side to move.
  SquareSet gap() const;
  /// For a side to move that is in check.
  bool isMated() const { return flights().empty() && evasions().empty(); }
  bool hasPawnOnFile(Side side, int file) const;

  /// The attacker's legal checks, non-promotions included.
  Moves checks() const;
  /// The legal moves of a side to move that is in check: the king's, then the other pieces', then the drops square by
  /// square.
  Moves evasions() const;
  Moves moves() const { return turn_ == kAttacker ? checks() : evasions(); }
  /// The one of `moves` that the move string names.
  std::optional<Move> find(std::string_view code) const;

 private:
  bool isClear(Square from, Square to) const { return (kGeometry.between(from, to) & occupied()).empty(); }
  /// The pieces of either side that alone stand between the side's king and an enemy slider.
  SquareSet shields(Side side) const;
  /// Where the piece could go on an empty board, given that it promotes or that it does not.
  SquareSet destinations(Square from, bool promotes) const;
  bool mayDrop(Kind kind, Square to) const;
  void addBoardChecks(Square from, bool promotes, bool discovers, Moves& moves) const;
  void addIfKingSafe(Move move, Moves& moves) const;

  SquareSet pieces_[2];
  Hand hands_[2];
  std::uint64_t key_ = 0;
  std::array<Piece, kSquareCount> board_;
  Square king_[2] = {kSquareCount, kSquareCount};
  Side turn_ = kAttacker;
};

}  // namespace solvane::server

#pragma once

#include "solver/Piece.h"
#include "solver/SquareSet.h"

namespace solvane::server {

/// The engine's rules of movement, turned into tables for the search.
class Geometry {
 public:
  Geometry();

  /// Where the piece goes on an empty board.
  SquareSet reach(Piece piece, Square from) const { return reach_[piece.index()][from]; }
  /// Empty unless the two squares share a file, rank or diagonal.
  SquareSet between(Square a, Square b) const { return between_[a][b]; }
  /// Where the piece may stand: everywhere but on the ranks from which it could never move again.
  SquareSet livingSquares(Piece piece) const { return living_[piece.index()]; }
  SquareSet promotionZone(Side side) const { return zone_[side]; }
  /// A random number for hashing; 0 for no piece.
  std::uint64_t key(Piece piece, Square square) const { return key_[piece.index()][square]; }

 private:
  void addPiece(Piece piece);

  SquareSet reach_[Piece::kIndexCount][kSquareCount];
  SquareSet between_[kSquareCount][kSquareCount];
  SquareSet living_[Piece::kIndexCount];
  SquareSet zone_[2];
  std::uint64_t key_[Piece::kIndexCount][kSquareCount] = {};
};

/// Built before `main` begins; other static objects must not use it.
extern const Geometry kGeometry;

}  // namespace solvane::server

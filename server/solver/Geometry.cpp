/*
 * Fills the tables of movement, lines, living squares, promotion zones and hash keys once, in the
 * constructor, so that later questions are mere lookups. Where a piece goes is asked of `Koma` for
 * each pair of squares.
 */
#include "solver/Geometry.h"

#include <cstdlib>
#include <random>

#include "comshogi/Koma.h"

namespace solvane::server {
namespace {

using namespace ShogiConst;

constexpr int kZoneRanks = 3;

int sign(int value) { return (value > 0) - (value < 0); }

// Squares are numbered file by file, so one file is worth `BANY` and one rank 1. Squares 1 file
// and 2 ranks apart give an empty set; without that test the loop would step past `b`. For `a ==
// b` it ends at once.
SquareSet squaresBetween(Square a, Square b) {
  const int files = fileOf(b) - fileOf(a);
  const int ranks = rankOf(b) - rankOf(a);
  if (files != 0 && ranks != 0 && std::abs(files) != std::abs(ranks)) return {};
  const int step = sign(files) * BANY + sign(ranks);
  SquareSet squares;
  for (int square = a + step; square != b; square += step) squares |= SquareSet::of(square);
  return squares;
}

}  // namespace

const Geometry kGeometry;

Geometry::Geometry() {
  for (Side side : {kAttacker, kDefender}) {
    addPiece({side, kKing});
    for (Kind kind : kHandKinds) {
      const Piece piece(side, kind);
      addPiece(piece);
      if (piece.canPromote()) addPiece(piece.promoted());
    }
  }
  for (Square a = 0; a < kSquareCount; ++a) {
    if (rankOf(a) <= kZoneRanks) zone_[kAttacker] |= SquareSet::of(a);
    if (rankOf(a) > BANY - kZoneRanks) zone_[kDefender] |= SquareSet::of(a);
    for (Square b = 0; b < kSquareCount; ++b) between_[a][b] = squaresBetween(a, b);
  }
}

void Geometry::addPiece(Piece piece) {
  // Seeding with the index gives a piece the same keys in every run, whatever the order of the
  // calls.
  std::mt19937_64 random(piece.index());
  Koma koma{.kkn = piece.kind()};
  for (Square from = 0; from < kSquareCount; ++from) {
    koma.placeByXybn({xyOf(from), piece.side(), piece.isPromoted() ? NARI_NARI : NARI_FUNARI});
    SquareSet& reach = reach_[piece.index()][from];
    for (Square to = 0; to < kSquareCount; ++to) {
      if (to != from && koma.isMovableByXy(fileOf(to), rankOf(to))) reach |= SquareSet::of(to);
    }
    // A pawn on its last rank reaches nothing, so that square stays out.
    if (!reach.empty()) living_[piece.index()] |= SquareSet::of(from);
    key_[piece.index()][from] = random();
  }
}

}  // namespace solvane::server

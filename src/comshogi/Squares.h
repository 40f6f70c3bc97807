#pragma once

#include <array>
#include <bit>
#include <bitset>

#include "comshogi/Codes.h"

namespace solvane {

inline constexpr int kSquareCount = ShogiConst::BANX * ShogiConst::BANY;

/// Squares are numbered from 0 by rank, then by file: the order of every move list. `xy` must be on the board.
constexpr int squareIndex(Xy xy) { return (xy[1] - '1') * ShogiConst::BANX + (xy[0] - '1'); }
constexpr Xy squareAt(int index) { return Xy::at(index % ShogiConst::BANX + 1, index / ShogiConst::BANX + 1); }

using SquareSet = std::bitset<kSquareCount>;

/// The lowest square of a set that is not empty.
inline int firstSquare(const SquareSet& squares) {
  constexpr int kWordBits = 64;
  const auto low = (squares & SquareSet(~0ULL)).to_ullong();
  return low != 0 ? std::countr_zero(low) : kWordBits + std::countr_zero((squares >> kWordBits).to_ullong());
}

/// Steps from (fromX, fromY) toward (toX, toY) and asks `test(x, y)` about each square strictly between the two.
/// True as soon as the test holds.
template <class Test>
bool anySquareBetween(int fromX, int fromY, int toX, int toY, Test test) {
  constexpr int kMaxSteps = 11;  // Ends a walk toward a square that lies on no line.
  const int stepX = (toX > fromX) - (toX < fromX);
  const int stepY = (toY > fromY) - (toY < fromY);
  for (int step = 1; step <= kMaxSteps; ++step) {
    const int x = fromX + step * stepX;
    const int y = fromY + step * stepY;
    if (x == toX && y == toY) return false;
    if (test(x, y)) return true;
  }
  return false;
}

/// The pieces' geometry as sets of squares, worked out once.
class SquareTables {
 public:
  static const SquareTables& instance();

  /// What a piece on `square` attacks on an empty board.
  const SquareSet& reach(int kkn, int b, bool promoted, int square) const {
    return reach_[kkn - 1][b][promoted][square];
  }
  /// The squares strictly between two on one file, rank or diagonal; none for any other pair.
  const SquareSet& between(int from, int to) const { return between_[from][to]; }

 private:
  using BySquare = std::array<SquareSet, kSquareCount>;

  SquareTables();

  BySquare reach_[ShogiConst::KOMA_KIND_GYOKU][2][2];
  std::array<BySquare, kSquareCount> between_;
};

}  // namespace solvane

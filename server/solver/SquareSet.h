/*
 * Numbers the squares of the board and keeps sets of them as bits of one 128-bit integer, since 81
 * squares do not fit into 64. Set operations are therefore single bit operations, and a loop over
 * a set takes the lowest bit and clears it until nothing is left. Counting and searching work on
 * the two 64-bit halves.
 */
#pragma once

#include <bit>
#include <cstdint>

#include "comshogi/Codes.h"

namespace solvane::server {

/// 0 to 80, file by file.
using Square = std::uint8_t;
inline constexpr Square kSquareCount = ShogiConst::BANX * ShogiConst::BANY;

// File and rank count from 1 and are not checked. File 7, rank 6 gives 6 * 9 + 5 = 59, and 59 / 9
// + 1 = 7 and 59 % 9 + 1 = 6 lead back.
constexpr Square squareAt(int file, int rank) { return static_cast<Square>((file - 1) * ShogiConst::BANY + rank - 1); }
constexpr Square squareAt(Xy xy) { return squareAt(xy.x(), xy.y()); }
constexpr int fileOf(Square square) { return square / ShogiConst::BANY + 1; }
constexpr int rankOf(Square square) { return square % ShogiConst::BANY + 1; }
constexpr Xy xyOf(Square square) { return Xy::at(fileOf(square), rankOf(square)); }

/// Squares, one bit each. It is its own iterator, so a range-for visits them in ascending order.
class SquareSet {
 public:
  constexpr SquareSet() = default;
  // The one must be widened before the shift, which would overflow an int for the higher squares.
  static constexpr SquareSet of(Square square) { return SquareSet(Bits{1} << square); }

  constexpr bool empty() const { return bits_ == 0; }
  constexpr bool has(Square square) const { return (bits_ >> square) & 1; }
  // Clearing the lowest bit leaves something only if there were two or more; an empty set gives
  // false.
  constexpr bool hasSeveral() const { return (bits_ & (bits_ - 1)) != 0; }
  constexpr int size() const { return std::popcount(low()) + std::popcount(high()); }
  // The set must not be empty, or the result is 128, which is no square.
  constexpr Square first() const { return low() ? std::countr_zero(low()) : 64 + std::countr_zero(high()); }

  friend constexpr SquareSet operator&(SquareSet a, SquareSet b) { return SquareSet(a.bits_ & b.bits_); }
  friend constexpr SquareSet operator|(SquareSet a, SquareSet b) { return SquareSet(a.bits_ | b.bits_); }
  // The complement also sets the bits above 80, but the intersection with `a` removes them again.
  friend constexpr SquareSet operator-(SquareSet a, SquareSet b) { return SquareSet(a.bits_ & ~b.bits_); }
  constexpr void operator&=(SquareSet other) { bits_ &= other.bits_; }
  constexpr void operator|=(SquareSet other) { bits_ |= other.bits_; }
  constexpr void operator-=(SquareSet other) { bits_ &= ~other.bits_; }
  constexpr bool operator==(const SquareSet&) const = default;

  constexpr SquareSet begin() const { return *this; }
  // The empty set, which the iterator becomes once its last bit is cleared.
  constexpr SquareSet end() const { return {}; }
  constexpr Square operator*() const { return first(); }
  constexpr void operator++() { bits_ &= bits_ - 1; }

 private:
  __extension__ using Bits = unsigned __int128;

  constexpr explicit SquareSet(Bits bits) : bits_(bits) {}
  constexpr std::uint64_t low() const { return static_cast<std::uint64_t>(bits_); }
  constexpr std::uint64_t high() const { return static_cast<std::uint64_t>(bits_ >> 64); }

  Bits bits_ = 0;
};

}  // namespace solvane::server

#pragma once

#include <array>
#include <cassert>

#include "solver/Piece.h"
#include "solver/SquareSet.h"

namespace solvane::server {

struct Move {
  Square from;  ///< For a drop, `kSquareCount` plus the kind.
  Square to;
  bool promotes;

  static constexpr Move drop(Kind kind, Square to) { return {static_cast<Square>(kSquareCount + kind), to, false}; }

  constexpr bool isDrop() const { return from >= kSquareCount; }
  constexpr Kind dropped() const { return isDrop() ? static_cast<Kind>(from - kSquareCount) : kNoKind; }
  /// The same move with the other choice of promotion.
  constexpr Move twin() const { return {from, to, !promotes}; }

  constexpr Xyxyn code() const {
    const char action = promotes ? ShogiConst::ACTION_NARI : ShogiConst::ACTION_FUNARI;
    return {isDrop() ? Xy::hand(dropped()) : xyOf(from), xyOf(to), action};
  }

  constexpr bool operator==(const Move&) const = default;
};

/// The checks or the evasions of one position, held without allocation.
class Moves {
 public:
  /// Leaves the unused room unwritten, which `= default` would not always do.
  Moves() {}

  void add(Move move) {
    assert(size_ < moves_.size());
    moves_[size_++] = move;
  }

  bool empty() const { return size_ == 0; }
  int size() const { return static_cast<int>(size_); }
  const Move* begin() const { return moves_.data(); }
  const Move* end() const { return moves_.data() + size_; }

 private:
  /// No position has more than 593 moves of any sort.
  std::array<Move, 600> moves_;
  std::size_t size_ = 0;
};

}  // namespace solvane::server

#pragma once

#include <array>

#include "comshogi/Codes.h"
#include "comshogi/Squares.h"

namespace solvane {

/// For each code that a piece of one kind can carry, its moves on an empty board: by target rank, then by target
/// file, the plain move before the promoting one. That order is the order of every move list, and the server sees it.
class MoveTable {
 public:
  enum class Use {
    Play,   ///< Every promotion choice. A king in hand has no entry.
    Value,  ///< One move to each square, promoting only where the piece must. A king in hand can be dropped.
  };

  MoveTable(int kkn, Use use);

  /// Null for a code that is no key.
  const MoveList* find(Xybn xybn) const {
    const int b = xybn.b();
    const bool promoted = xybn.isPromoted();
    if (b != ShogiConst::KOMA_SENTE && b != ShogiConst::KOMA_GOTE) return nullptr;
    if (!promoted && xybn.nari() != ShogiConst::NARI_FUNARI) return nullptr;
    if (xybn.xy().isOnBoard()) return &onBoard_[b][promoted][squareIndex(xybn.xy())];
    return hasDrops_ && xybn.xy() == hand_ && !promoted ? &drops_[b] : nullptr;
  }

 private:
  Xy hand_;
  bool hasDrops_;
  std::array<MoveList, kSquareCount> onBoard_[2][2];
  MoveList drops_[2];
};

}  // namespace solvane

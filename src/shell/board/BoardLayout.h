#pragma once

#include "shell/SolvaneConst.h"
#include "shell/board/PieceCode.h"
#include "stage/Geometry.h"

namespace solvane {

/// Where the pieces of one board stand, in the coordinates of the clip that holds them.
struct BoardLayout {
  Point start;  ///< the top left corner of square 1一
  Point pitch;
  double senteHandY;
  double goteHandY;
  /// Moves every slot of the defender's hand along its row.
  double goteHandShift = 0;

  constexpr Rect square(int file, int rank) const {
    return {start.x - (file - 1) * pitch.x, start.y + (rank - 1) * pitch.y, pitch.x, pitch.y};
  }
  constexpr Rect squares() const {
    return {square(kBoardSide, 1).x, start.y, kBoardSide * pitch.x, kBoardSide * pitch.y};
  }

  /// A hand has one slot for each display kind, from the right; rook and bishop have changed places.
  constexpr Rect handSlot(int kind, bool gote) const {
    using SolvaneConst::KOMA_KIND_HISHA, SolvaneConst::KOMA_KIND_KAKU;
    const int slot = kind == KOMA_KIND_HISHA ? KOMA_KIND_KAKU : kind == KOMA_KIND_KAKU ? KOMA_KIND_HISHA : kind;
    return {square(slot, 1).x + (gote ? goteHandShift : 0), gote ? goteHandY : senteHandY, pitch.x, pitch.y};
  }
  /// As wide as the board.
  constexpr Rect handRow(bool gote) const { return {squares().x, gote ? goteHandY : senteHandY, squares().w, pitch.y}; }

  constexpr Rect placeOf(const PieceCode& code, int kind) const {
    return code.file == 0 ? handSlot(kind, code.gote) : square(code.file, code.rank);
  }
};

}  // namespace solvane

#pragma once

#include "shell/board/PieceClip.h"

namespace solvane {

/// A piece clip that can tell where its kind goes. This is geometry alone: who stands on the target, two pawns on a
/// file and a king left in check are not its business.
class MovablePiece : public PieceClip {
 public:
  using PieceClip::PieceClip;

  bool isMovable(int file, int rank) const;
  /// Whether the piece, unpromoted on that rank, could never move again.
  bool isNotProgress(int rank) const;

  bool isMovableFu(int file, int rank) const;
  bool isMovableKyo(int file, int rank) const;
  bool isMovableKei(int file, int rank) const;
  bool isMovableGin(int file, int rank) const;
  bool isMovableKin(int file, int rank) const;
  bool isMovableHisha(int file, int rank) const;
  bool isMovableKaku(int file, int rank) const;
  bool isMovableGyoku(int file, int rank) const;

 protected:
  /// Whether any piece of its board stands between this one and a target on its file, rank or diagonal.
  virtual bool isBlockedTo(int file, int rank) const = 0;

 private:
  struct Offset {
    int aside;    ///< never negative
    int forward;  ///< as its owner sees it
  };
  Offset offsetTo(int file, int rank) const;
};

/// Whether a piece of that kind may promote on its way from the code's place to that rank.
bool mayPromote(std::string_view xybn, int kind, int targetRank);

/// Walks from the code's square toward the target and asks `isOccupied` about each square strictly between them.
bool isAnyBetween(std::string_view xybn, int file, int rank, const std::function<bool(int, int)>& isOccupied);

}  // namespace solvane

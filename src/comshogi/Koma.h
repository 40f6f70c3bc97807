#pragma once

#include <span>

#include "comshogi/Codes.h"

namespace solvane {

/// One of the 40 pieces. As constructed it is the empty piece, which belongs to no position.
struct Koma {
  Xybn xybn;
  int kkn = 0;  ///< Kind, which follows from the number.
  int kn = 0;   ///< Number, 1 to 40.
  int n = 1;    ///< Promotion digit of the code.
  int b = 0;    ///< Owner digit of the code.

  /// A hand code gets the kind digit of the piece number, whatever it came with.
  void setByKnAndXybn(int number, Xybn code);
  /// Takes the code exactly as it is.
  void placeByXybn(Xybn code);

  Xy xy() const { return xybn.xy(); }
  bool isOnBoard() const { return xy().isOnBoard(); }
  /// In a hand.
  bool isKomadai() const { return xy().isInHand() || xybn.empty(); }

  /// The piece's moves on an empty board, from the shared move tables.
  std::span<const Xyxyn> getNextMovables() const;
  /// The same with one move to each square, promoting only where it must.
  std::span<const Xyxyn> getNextMovablesForValue() const;

  /// Geometry alone: other pieces and the board's edges do not count, and a piece in hand reaches every square.
  bool isMovableByXy(int x, int y) const;
  bool isMovableByXyFromCache(int x, int y) const { return isMovableByXy(x, y); }
  /// False for every square.
  bool isMovableByXyFromConst(int /*x*/, int /*y*/) const { return false; }

  // The geometry of one kind, for a piece on the board.
  bool isMovableFu(int x, int y) const;
  bool isMovableKyo(int x, int y) const;
  bool isMovableKei(int x, int y) const;
  bool isMovableGin(int x, int y) const;
  bool isMovableKin(int x, int y) const;
  bool isMovableHisha(int x, int y) const;
  bool isMovableKaku(int x, int y) const;
  bool isMovableGyoku(int x, int y) const;

  /// Whether the piece, ending as `next` by a move with that promotion flag, could never move again.
  bool isNotProgress(Xybn next, char action) const;
  /// The move to (x, y), reachable or not; empty when it asks for a promotion that the rules do not give.
  Xyxyn getXyxynByNextXyn(int x, int y, char action) const;
  /// Turns the piece with the board: to the opposite square and the other owner.
  void exeHifuminEye();
};

}  // namespace solvane

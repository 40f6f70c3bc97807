#pragma once

#include <array>
#include <optional>
#include <span>

#include "comshogi/Ban.h"
#include "comshogi/KomaConst.h"
#include "comshogi/Squares.h"

namespace solvane {

/// Sifts the move tables for the side to move without playing a move: it looks at the board once, notes the checks
/// and pins, and then knows for each piece the set of squares that it may go to.
class MoveSieve {
 public:
  explicit MoveSieve(const Ban& ban);

  /// False for what play never produces but an editor can: two pieces on a square, a promoted piece in hand, a king
  /// that can be captured at once. Nothing else may be asked then.
  bool applies() const { return applies_; }

  /// Appends the moves of a piece of the side to move, mating pawn drops included.
  void addMoves(const Koma& koma, MoveList& moves) const;
  /// Appends those of them that give check.
  void addChecks(const Koma& koma, MoveList& moves) const;
  /// The one pawn drop that gives check, if the side to move has it.
  std::optional<Xyxyn> checkingPawnDrop() const;

 private:
  static constexpr int kNone = -1;

  /// A piece that would attack a king on an empty board, with at most one piece in its way.
  struct Line {
    int attacker;
    int blocker;  ///< `kNone` for a check.
  };

  /// One side: its pieces on the board, its king, and the lines aimed at that king.
  struct Side {
    struct Piece {
      int square;
      const SquareSet* reach;
    };
    std::span<const Piece> pieces() const { return {pieceStore.data(), pieceCount}; }
    std::span<const Line> lines() const { return {lineStore.data(), lineCount}; }

    SquareSet occupied;
    int king = kNone;
    std::size_t pieceCount = 0;
    std::size_t lineCount = 0;
    std::array<Piece, ShogiConst::KOMA_COUNT> pieceStore;
    std::array<Line, ShogiConst::KOMA_COUNT> lineStore;
  };

  bool place(const Koma& koma);
  void findLines(Side& side, const Side& enemy) const;
  bool isClear(int from, int to) const { return (tables_.between(from, to) & occupied_).none(); }
  SquareSet targetsOf(const Koma& koma) const;
  SquareSet pawnDropTargets() const;
  SquareSet kingTargets(const Koma& king) const;
  SquareSet discoveringTargets(int from) const;
  template <class Keep>
  void add(const Koma& koma, const SquareSet& targets, MoveList& moves, Keep keep) const;

  const SquareTables& tables_ = SquareTables::instance();
  const KomaConst::MoveTables& moveTables_ = KomaConst::nextMovables();
  int b_;
  Side mover_;
  Side enemy_;
  SquareSet occupied_;
  std::bitset<ShogiConst::BANX> pawnFiles_;
  bool hasDoubledPawns_ = false;
  bool hasPawnInHand_ = false;
  bool applies_ = false;
};

}  // namespace solvane

#pragma once

#include "shell/board/BoardDesign.h"

namespace solvane {

class ShogibanCreateMc;

/// Chooses the owner and the face of the selected piece. Its four rows lie in the corner opposite that piece.
class KomaRollMc : public Clip, public FollowsDesign {
 public:
  /// The frames are named for the corner where the piece stands. The second board design has its own four.
  enum Frame { Hidden = 1, UpperRight = 2, UpperLeft = 3, LowerRight = 4, LowerLeft = 5 };
  static constexpr int kSecondDesignFrames = 5;

  // The rows are: attacker, attacker promoted, defender, defender promoted. They start at one of two heights.
  static constexpr double kRowHeight = 55;
  static constexpr double kUpperBandTop = -350;
  static constexpr double kLowerBandTop = -120;
  static constexpr Point kOrigin{0, 535};

  KomaRollMc(Seat seat, ShogibanCreateMc& board);

  /// The rows; its frame is the piece's display kind.
  Clip& koma_roll_select_mc;

  void addListener();
  void unDisplay() { show(Hidden); }
  /// Stays in its corner, and hidden when it is.
  void followDesign() override;
  /// The frame of that corner in the design that is set.
  void showIn(Frame corner);

 private:
  void placeRows(int frame);

  ShogibanCreateMc& board_;
};

}  // namespace solvane

#pragma once

#include "art/Effects.h"
#include "shell/SolvaneConst.h"

namespace solvane {

/// The passing notice for a wrong move that no known line explains.
class MoveUnCollectMc : public art::PassingEffect {
 public:
  explicit MoveUnCollectMc(Seat seat)
      : PassingEffect(seat, art::notice("不正解　初形に戻ります", art::Icon::Close), Motion::Pop) {}

  /// Stands clear of the move: low when its target is in the upper half of the board, and then on ranks that hold
  /// nothing, clear of the hand.
  void display(bool upperHalf);

 private:
  static constexpr double kLowShift = 300;
};

}  // namespace solvane

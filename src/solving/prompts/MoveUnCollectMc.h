#pragma once

#include "art/Effects.h"
#include "shell/SolvaneConst.h"

namespace solvane {

/// The passing notice for a wrong move that no known line explains. It stands away from the move: at `ALERT_Y`,
/// over the middle of the board, for a move to the lower ranks, and beneath the board for one to the upper ranks.
class MoveUnCollectMc : public art::PassingEffect {
 public:
  /// As it stands for a move to the lower ranks.
  static constexpr Rect kBox{80, SolvaneConst::ALERT_Y, 320, 56};

  explicit MoveUnCollectMc(Seat seat)
      : PassingEffect(seat, art::notice("不正解　初形に戻ります", art::Icon::Close), Motion::Pop) {}

  /// `upperHalf`: the move went to rank 5 or above it.
  void display(bool upperHalf) {
    y = SolvaneConst::ALERT_Y + (upperHalf ? kLowShift : 0);
    play(kStartFrame);
  }

 private:
  static constexpr double kLowShift = 300;
};

}  // namespace solvane

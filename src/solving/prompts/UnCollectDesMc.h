#pragma once

#include "shell/common/Screen.h"
#include "stage/TextField.h"

namespace solvane {

/// Explains a known wrong line, and stays until the solver starts again.
class UnCollectDesMc : public Screen {
 public:
  /// The frame for a move in the lower half of the board, which the usual one would cover.
  static constexpr int kShownLow = 3;

  explicit UnCollectDesMc(Seat seat);

  TextField& descriptionTxt;

  void display(bool upperHalf, std::string_view explanation);
  void unDisplay() { hideScreen(); }
  void onRetry();
};

}  // namespace solvane

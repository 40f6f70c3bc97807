#pragma once

#include <string_view>

#include "shell/common/Screen.h"

namespace solvane {

/// Marks the selected piece, or the square of the last move. A tap on it drops the selection.
class SelectionMc : public AppClip {
 public:
  explicit SelectionMc(Seat seat);

  void setLocation(std::string_view xybn, int komaNumber);
  void setLocationXy(int file, int rank);
  void unDisplay();

 private:
  void onTap();
};

}  // namespace solvane

#pragma once

#include <string_view>

#include "shell/board/BoardDesign.h"

namespace solvane {

class KomaAllMc;

/// One mark of a wrong line's explanation. Its origin is its tail, and unturned it points toward rank 1.
class KomaArrowMc : public AppClip, public FollowsDesign {
 public:
  static constexpr int kPlainFrame = 1;
  static constexpr double arrowHeight = 66.5;

  explicit KomaArrowMc(Seat seat);

  /// Shows an interposed piece.
  KomaAllMc& koma_mc;

  void format();
  /// Five digits: start file and rank, end file and rank, style. Anything else draws nothing. For an interposed
  /// piece, the end's two digits are the frame of that piece in the first design.
  void setPosition(std::string_view code);
  /// Shows the interposed piece in the design that is set, as the pieces of the board are.
  void followDesign() override;

 private:
  int pieceFrame_ = 0;
};

}  // namespace solvane

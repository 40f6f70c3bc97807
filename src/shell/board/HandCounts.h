#pragma once

#include <array>

#include "shell/board/BoardLayout.h"
#include "stage/TextField.h"

namespace solvane {

/// How many pieces a hand holds, by display kind.
using HandTally = std::array<int, SolvaneConst::KOMA_KIND_OU + 1>;

/// Counts one hand piece into the tally of its code's owner.
void countHandPiece(int kind, std::string_view xybn, HandTally& sentePos, HandTally& gotePos);

/// The "x2" badges on the slots of one hand. They let presses through.
class HandCounts : public Clip {
 public:
  /// Put it at the origin of the clip that holds the pieces, above them. The texts are named by the two prefixes.
  HandCounts(Seat seat, const BoardLayout& layout, bool gote = false, const std::string& markPrefix = "koTxt",
             const std::string& countPrefix = "kcTxt");

  Numbered<TextField> koTxt;
  Numbered<TextField> kcTxt;

  void tell(const HandTally& tally);
  void blank() { tell({}); }

 private:
  Numbered<Clip> badges_;
};

}  // namespace solvane

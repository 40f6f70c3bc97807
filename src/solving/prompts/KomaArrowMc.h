#pragma once

#include <string_view>

#include "stage/Clip.h"

namespace solvane {

class KomaAllMc;

/// One mark of a wrong line's explanation. Its origin is its tail, and unturned it points toward rank 1.
class KomaArrowMc : public Clip {
 public:
  static constexpr int kPlainFrame = 1;
  static constexpr double arrowHeight = 66.5;

  explicit KomaArrowMc(Seat seat);

  /// Shows an interposed piece.
  KomaAllMc& koma_mc;

  void format();
  /// Five digits: start file and rank, end file and rank, style. Anything else draws nothing.
  void setPosition(std::string_view code);
};

}  // namespace solvane

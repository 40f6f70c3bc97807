#pragma once

#include "shell/common/NoticeMc.h"

namespace solvane {

/// The passing notice for a wrong move that no known line explains.
class MoveUnCollectMc : public NoticeMc {
 public:
  explicit MoveUnCollectMc(Seat seat) : NoticeMc(seat, "不正解　初形に戻ります", art::Icon::Close) {}

  void display() { play(kStartFrame); }
};

}  // namespace solvane

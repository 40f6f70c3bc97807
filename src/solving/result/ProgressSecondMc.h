#pragma once

#include <string>
#include <string_view>

#include "shell/common/NoticeMc.h"

namespace solvane {

/// Reads out the time of a finished festival run.
class ProgressSecondMc : public NoticeMc {
 public:
  explicit ProgressSecondMc(Seat seat) : NoticeMc(seat, "", art::Icon::Clock, kLastFrame) {}

  /// The seconds as the reply has them.
  void display(std::string_view seconds) {
    words = "タイム " + std::string(seconds) + " 秒";
    play(kStartFrame);
  }

 private:
  static constexpr int kLastFrame = 36;
};

}  // namespace solvane

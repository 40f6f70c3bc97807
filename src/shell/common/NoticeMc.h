#pragma once

#include <string>

#include "art/Effects.h"
#include "shell/common/Screen.h"

namespace solvane {

/// A passing word to the player, such as "saved". The toast band says it in place of the greeting, the one band
/// that holds no control and no words of a screen, so it lies over nothing wherever it is played from; it waits
/// while the login form speaks there, and is not said at all if its time runs out first. The clip keeps the frames
/// of a passing effect: 1 at rest, and from 2 to its last while it is said or waits to be.
class NoticeMc : public AppClip {
 public:
  static constexpr int kStartFrame = art::PassingEffect::kStartFrame;

  NoticeMc(Seat seat, std::string words, art::Icon icon = art::Icon::None,
           int lastFrame = art::PassingEffect::kUsualLastFrame);

  /// What it says the next time it plays.
  std::string words;
  /// Runs once it has come to rest again, at its end or when shown on frame 1.
  void onEnd(Action script) { end_ = std::move(script); }

 private:
  void enterFrame(int frame);

  art::Icon icon_;
  int length_;
  int told_ = 0;
  Action end_;
};

}  // namespace solvane

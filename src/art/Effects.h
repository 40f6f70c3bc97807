#pragma once

#include <string>

#include "art/Icons.h"
#include "stage/Clip.h"

namespace solvane::art {

/// Art that comes and goes by itself and blocks nothing. Frame 1 is blank; `play(2)` runs it once.
class PassingEffect : public Clip {
 public:
  enum class Motion {
    Fade,      ///< rises a little into place
    Dissolve,  ///< fades in and out where it stands, for a band that has no room to rise in
    Pop,       ///< grows into place
    Stamp,     ///< comes down from above the page
    Burst      ///< keeps growing while it fades
  };
  static constexpr int kStartFrame = 2;
  static constexpr int kUsualLastFrame = 28;

  PassingEffect(Seat seat, Painter painter, Motion motion = Motion::Fade, int lastFrame = kUsualLastFrame);

  /// The part that moves: children added to it move along.
  Clip& body() const { return body_; }
  /// Runs it once, to this last frame in place of the one it was made with.
  void playUntil(int lastFrame);
  /// All that it may paint over on its way, in its own coordinates: its picture where it is largest, and as far as
  /// it moves.
  Rect reach() const;
  /// A further frame script.
  void onStep(std::function<void(int frame)> script) { step_ = std::move(script); }

 private:
  void pose(int frame);

  Clip& body_;
  Motion motion_;
  int endFrame_;
  std::function<void(int)> step_;
};

/// A short message on a dark plate.
Painter notice(std::string text, Icon icon = Icon::None);
/// A large seal with a line beneath it, for a celebration.
Painter seal(std::string word, std::string caption);

}  // namespace solvane::art

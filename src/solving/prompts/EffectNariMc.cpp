/*
 * Plays a short burst of sparks over a piece. effectPlay lays the clip over the piece and starts
 * it; the art fades from frame to frame until the clip stops itself on an empty one.
 */
#include "solving/prompts/EffectNariMc.h"

#include "art/Theme.h"
#include "stage/Picture.h"

namespace solvane {
namespace {

constexpr int kFirstFrame = 2;
constexpr int kRestFrame = 8;
constexpr int kSparks = 12;

void drawSparks(Picture& picture, Rect square, int frame) {
  if (frame < kFirstFrame || frame >= kRestFrame) return;
  // Runs from 0 on frame 2 to 5/6 on frame 7, where the ring has grown from 0.45 to about 0.78 of
  // the square's width and thinned from 4 to 1.5.
  const double spent = static_cast<double>(frame - kFirstFrame) / (kRestFrame - kFirstFrame);
  const double radius = square.w * (0.45 + 0.4 * spent);
  picture.stroke(Path::circle(square.center(), radius), art::kWhite.faded(1 - spent), 4 - 3 * spent);
  for (int spark = 0; spark < kSparks; ++spark) {
    const Transform ray = Transform::of(square.center(), 360.0 * spark / kSparks);
    picture.line(ray.map(Point{radius + 4, 0}), ray.map(Point{radius + 14 - 6 * spent, 0}),
                 art::kVermilion.faded(1 - spent), 2.5);
  }
}

}  // namespace

EffectNariMc::EffectNariMc(Seat seat) : Clip(seat, drawSparks) {
  passive = true;
  onEnter([this](int frame) {
    if (frame == kRestFrame) stop();
  });
}

void EffectNariMc::effectPlay(const Clip& piece) {
  moveTo({piece.x, piece.y});
  resize(piece.box().w, piece.box().h);
  play(kFirstFrame);
}

}  // namespace solvane

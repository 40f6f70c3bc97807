/*
 * Moves a child clip through a short entrance and exit, and builds two painters that can serve as
 * its art. The outer clip counts the frames; on each one `pose` sets the alpha, scale and place of
 * the body, and then the further script runs. The last frame is held both by the clip and in
 * `endFrame_`, and the two must agree for the fade to end on time.
 */
#include "art/Effects.h"

#include <algorithm>

#include "art/Panels.h"

namespace solvane::art {
namespace {

constexpr double kFramesIn = 4;
constexpr double kFramesOut = 5;
/// How far a fading effect rises into place.
constexpr double kFadeRise = 10;

// `arrival` runs from 0 to 1 during the entrance, so Pop and Stamp settle at 1. Burst follows
// `progress` and so grows through the whole run, from 0.7 towards 1.5.
double scaleOf(PassingEffect::Motion motion, double arrival, double progress) {
  switch (motion) {
    case PassingEffect::Motion::Pop: return 0.6 + 0.4 * arrival;
    case PassingEffect::Motion::Stamp: return 1.7 - 0.7 * arrival;
    case PassingEffect::Motion::Burst: return 0.7 + 0.8 * progress;
    case PassingEffect::Motion::Fade:
    case PassingEffect::Motion::Dissolve: break;
  }
  return 1;
}

}  // namespace

PassingEffect::PassingEffect(Seat seat, Painter painter, Motion motion, int lastFrame)
    : Clip(seat),
      body_(add({"body", box(), Frames::from(kStartFrame)}, std::move(painter))),
      motion_(motion),
      endFrame_(lastFrame) {
  passive = true;
  setLastFrame(lastFrame);
  // The script runs after the pose, so what it sets on the body stays for that frame.
  onEnter([this](int frame) {
    pose(frame);
    if (step_) step_(frame);
  });
}

void PassingEffect::playUntil(int lastFrame) {
  endFrame_ = lastFrame;
  setLastFrame(lastFrame);
  play(kStartFrame);
}

// The scales change linearly, so the ends give the extremes. For Stamp, art from 0 to 100 about a
// centre of 50 reaches from 50 - 1.7 * 50 = -35 to 135.
Rect PassingEffect::reach() const {
  // Each motion is largest either as it arrives or as it ends.
  const double largest = std::max({1.0, scaleOf(motion_, 0, 0), scaleOf(motion_, 1, 1)});
  const Rect drawn = body_.picture() && !body_.picture()->bounds().empty() ? body_.picture()->bounds() : box();
  const Point center = box().center();
  const Rect scaled{center.x + largest * (drawn.x - center.x), center.y + largest * (drawn.y - center.y),
                    largest * drawn.w, largest * drawn.h};
  // Fade starts `kFadeRise` lower than it ends, so both places are covered.
  return motion_ == Motion::Fade ? scaled.united(scaled.moved(0, kFadeRise)) : scaled;
}

void PassingEffect::pose(int frame) {
  // The start frame counts as 1 elapsed: arrival is 1 - 0.75 * 0.75 = 0.4375 on frame 2 and 1 from
  // frame 5 on.
  const double elapsed = frame - kStartFrame + 1;
  const double remaining = 1 - std::min(1.0, elapsed / kFramesIn);
  const double arrival = 1 - remaining * remaining;
  const double scale = scaleOf(motion_, arrival, elapsed / endFrame_);

  // With 28 as the last frame, alpha starts to fall on frame 25, at 4 / 5, and is still 1 / 5 on
  // frame 28.
  body_.alpha = std::min(arrival, (endFrame_ - frame + 1) / kFramesOut);
  body_.scaleX = body_.scaleY = scale;
  // Scaling works from the origin, so this shift keeps the centre still: at scale 0.6, a box 100
  // wide moves by 20 and covers 20 to 80.
  body_.moveTo(box().center() * (1 - scale));
  // Must follow `moveTo`, which sets the `y` that this adds to.
  if (motion_ == Motion::Fade) body_.y += kFadeRise * (1 - arrival);
}

Painter notice(std::string text, Icon icon) {
  return [text = std::move(text), icon](Picture& picture, Rect box, int) {
    const double iconRoom = icon == Icon::None ? 0 : 32;
    picture.rect(box, kIndigo.faded(0.95), 14);
    drawIcon(picture, icon, {box.x + 30, box.center().y}, kWood);
    picture.text(text, {box.x + 14 + iconRoom, box.y, box.w - 28 - iconRoom, box.h},
                 kStrong.in(kWhite).centered().middle().spaced(1.35));
  };
}

Painter seal(std::string word, std::string caption) {
  return [word = std::move(word), caption = std::move(caption)](Picture& picture, Rect box, int) {
    constexpr double kCaptionHeight = 40;
    const double radius = std::min(box.w, box.h - kCaptionHeight - 6) / 2;
    const Point center{box.center().x, box.y + radius};
    picture.circle(center, radius, kCard.faded(0.96));
    // The stamp has a picture of its own so that it can be tilted while the disc and the caption
    // stay level.
    Picture stamp;
    drawStamp(stamp, center, radius - 10, word);
    picture.place(stamp, Transform::turnAbout(center, -8));

    const Rect plate{box.x, box.bottom() - kCaptionHeight, box.w, kCaptionHeight};
    drawChip(picture, plate, kVermilion);
    picture.text(caption, plate.inset(14, 0), kStrong.sized(19).in(kWhite).centered().shrunk());
  };
}

}  // namespace solvane::art

/*
 * Keeps the tree of clips: which frame each is on, whether it shows, and where it lies on the
 * stage. Every change of frame goes through enter, which drops the cached picture, tells the
 * children that come into view, and then runs the frame script. Pictures are painted lazily, when
 * first asked for. Visibility and position are not stored but worked out through the parents at
 * each call.
 */
#include "stage/Clip.h"

#include <algorithm>
#include <utility>

#include "stage/Picture.h"
#include "util/Number.h"

namespace solvane {

Frames Frames::range(int first, int last) {
  Frames range;
  range.first_ = first;
  range.last_ = last;
  return range;
}

Frames Frames::from(int first) { return range(first, kMostFrames); }

bool Frames::contains(int frame) const {
  // An empty list means the range counts instead, which is 1 to kMostFrames by default.
  return frames_.empty() ? frame >= first_ && frame <= last_ : std::ranges::count(frames_, frame) > 0;
}

Clip::Clip(Seat seat, Painter painter)
    : x(seat.spot.box.x),
      y(seat.spot.box.y),
      stage_(seat.parent.stage_),
      parent_(&seat.parent),
      name_(seat.spot.name),
      framesOfParent_(seat.spot.frames),
      width_(seat.spot.box.w),
      height_(seat.spot.box.h),
      painter_(std::move(painter)) {}

Clip::Clip(Stage& stage) : stage_(stage), width_(kStageRect.w), height_(kStageRect.h) {}

Clip::~Clip() = default;

Clip& Clip::adopt(std::unique_ptr<Clip> child) { return *children_.emplace_back(std::move(child)); }

// For "unit12" the last non-digit is at 3, so the number is read from 4 on. A name of digits alone
// is read whole, since npos + 1 is 0.
int Clip::numberInName() const { return Number(name_.substr(name_.find_last_not_of("0123456789") + 1)).intOr(0); }

void Clip::show(int frame) { enter(frame, false); }

void Clip::play(int frame) { enter(frame, true); }

void Clip::step() {
  if (frame_ < lastFrame_) {
    play(frame_ + 1);
  } else {
    show(1);
  }
}

void Clip::enter(int frame, bool playing) {
  if (frame < 1 || frame > lastFrame_) return;
  const int left = std::exchange(frame_, frame);
  playing_ = playing;
  // Entering the current frame again keeps the picture and announces nothing, but the script below
  // still runs.
  if (frame != left) {
    redraw();
    for (const auto& child : children_) {
      // A child that also belongs to the frame just left was not brought in by this change, so it
      // is not told.
      if (child->isShownInParent() && !child->framesOfParent_.contains(left)) child->announceAppearance();
    }
  }
  // A copy is called, so the script may replace or remove itself while it runs.
  if (const auto script = script_) script(frame);
}

void Clip::announceAppearance() {
  if (const Action listener = appear_) listener();
  for (const auto& child : children_) {
    if (child->isShownInParent()) child->announceAppearance();
  }
}

void Clip::setArt(Painter painter) {
  painter_ = std::move(painter);
  redraw();
}

const std::shared_ptr<const Picture>& Clip::picture() const {
  if (!picture_ && painter_) {
    auto picture = std::make_shared<Picture>();
    painter_(*picture, box(), frame_);
    picture_ = std::move(picture);
  }
  return picture_;
}

void Clip::onPress(Action listener) {
  // An empty listener must leave press_ empty: wrapped in the lambda, it would count as a listener
  // in listensToPresses.
  press_ = nullptr;
  if (listener) press_ = [listener = std::move(listener)](Point) { listener(); };
}

void Clip::moveTo(Point point) {
  x = point.x;
  y = point.y;
}

void Clip::resize(double width, double height) {
  width_ = width;
  height_ = height;
  redraw();
}

Transform Clip::toStage() const { return parent_ ? parent_->toStage() * toParent() : toParent(); }

bool Clip::isShownInParent() const {
  return visible && (!parent_ || framesOfParent_.contains(parent_->frame_)) && !isHeldBack();
}

bool Clip::isOnStage() const {
  for (const Clip* clip = this; clip; clip = clip->parent_) {
    if (!clip->isShownInParent()) return false;
  }
  const Rect drawn = drawnBounds();
  // A clip that draws nothing is judged by its box instead, so an invisible touch area can still
  // be on stage.
  return kStageRect.touches(drawn.empty() ? toStage().map(box()) : drawn);
}

Rect Clip::drawnBounds() const {
  Rect bounds = picture() ? toStage().map(picture()->bounds()) : Rect{};
  for (const auto& child : children_) {
    if (child->isShownInParent()) bounds = bounds.united(child->drawnBounds());
  }
  return bounds;
}

}  // namespace solvane

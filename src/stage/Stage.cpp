#include "stage/Stage.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <utility>

#include "stage/Picture.h"
#include "stage/TextField.h"

namespace solvane {
namespace {

/// How far the pointer may wander on a scrolling clip and still click.
constexpr double kClickSlack = 8;
constexpr double kHeldOpacity = 0.72;

template <class Visit>
void forEachClip(Clip& clip, const Visit& visit) {
  visit(clip);
  for (const auto& child : clip.children()) forEachClip(*child, visit);
}

Clip* topmostAt(Clip& clip, Point inParent) {
  if (clip.passive || !clip.isShownInParent()) return nullptr;
  const Point point = clip.toParent().inverted().map(inParent);
  for (const auto& child : clip.children() | std::views::reverse) {
    if (Clip* found = topmostAt(*child, point)) return found;
  }
  return clip.picture() && clip.picture()->takesPress(point) ? &clip : nullptr;
}

bool holds(const std::vector<Clip*>& path, const Clip* clip) { return std::ranges::count(path, clip) > 0; }

}  // namespace

Stage::Stage(Device device) : Clip(*this), device_(std::move(device)) {}

void Stage::tick() {
  // Whatever starts to play or to listen during this event has its first turn in the next one.
  std::vector<std::pair<Clip*, int>> playing;
  std::vector<Clip*> listening;
  forEachClip(*this, [&](Clip& clip) {
    if (clip.playing_) playing.emplace_back(&clip, clip.frame_);
    if (clip.everyFrame_) listening.push_back(&clip);
  });

  runDueTimers();
  for (const auto& [clip, frame] : playing) {
    if (clip->playing_ && clip->frame_ == frame) clip->step();
  }
  for (const Clip* clip : listening) {
    if (const Action listener = clip->everyFrame_) listener();
  }
}

void Stage::after(int milliseconds, Action action) {
  const std::int64_t due = device_.clock.milliseconds() + milliseconds;
  timers_.insert(std::ranges::upper_bound(timers_, due, {}, &Timer::due), {due, std::move(action)});
}

void Stage::runDueTimers() {
  const auto pending = std::ranges::upper_bound(timers_, device_.clock.milliseconds(), {}, &Timer::due);
  const std::vector<Timer> due(timers_.begin(), pending);
  timers_.erase(timers_.begin(), pending);
  for (const Timer& timer : due) timer.action();
}

std::vector<Clip*> Stage::pathAt(Point point) {
  std::vector<Clip*> path;
  if (!kStageRect.contains(point)) return path;
  for (Clip* clip = topmostAt(*this, point); clip; clip = clip->parent()) path.push_back(clip);
  return path;
}

void Stage::press(Point point) {
  held_ = pathAt(point);
  pressPoint_ = dragPoint_ = point;
  scrolled_ = false;
  focus_ = nullptr;

  // The path and its points are fixed first, because a listener may move or hide any of these clips.
  std::vector<std::pair<Clip*, Point>> stops;
  for (Clip* clip : held_) stops.emplace_back(clip, clip->toStage().inverted().map(point));
  for (const auto& [clip, local] : stops) {
    if (const auto listener = clip->press_) listener(local);
  }
}

void Stage::drag(Point point) {
  const bool scrolls = std::ranges::any_of(held_, [](const Clip* clip) { return bool{clip->scroll_}; });
  scrolled_ = scrolled_ || (scrolls && std::abs(point.y - pressPoint_.y) > kClickSlack);
  if (scrolled_) scroll(held_, std::exchange(dragPoint_, point).y - point.y);
}

void Stage::release(Point point) {
  const std::vector<Clip*> pressed = std::exchange(held_, {});
  if (scrolled_) return;
  for (const Clip* clip : pathAt(point)) {
    if (const Action listener = clip->click_; listener && holds(pressed, clip)) listener();
  }
}

void Stage::wheel(Point point, double distance) { scroll(pathAt(point), distance); }

void Stage::scroll(const std::vector<Clip*>& path, double distance) {
  for (const Clip* clip : path) {
    if (const auto listener = clip->scroll_) return listener(distance);
  }
}

bool Stage::isReachable(Clip& clip) { return holds(pathAt(clip.toStage().map(clip.box().center())), &clip); }

EntryField* Stage::focus() {
  if (focus_ && !isReachable(*focus_)) focus_ = nullptr;
  return focus_;
}

void Stage::focusNextEntry(bool backward) {
  std::vector<EntryField*> entries;
  forEachClip(*this, [&](Clip& clip) {
    if (auto* entry = dynamic_cast<EntryField*>(&clip); entry && isReachable(*entry)) entries.push_back(entry);
  });
  if (entries.empty()) return;
  if (backward) std::ranges::reverse(entries);
  const auto current = std::ranges::find(entries, focus_);
  focus_ = entries.end() - current > 1 ? *(current + 1) : entries.front();
}

Scene Stage::scene() const {
  Scene scene;
  addLayers(*this, {}, 1, scene);
  return scene;
}

void Stage::addLayers(const Clip& clip, const Transform& outer, double opacity, Scene& scene) const {
  if (!clip.isShownInParent() || clip.alpha <= 0) return;
  const Transform transform = outer * clip.toParent();
  opacity *= clip.alpha * (clip.dimsWhileHeld && holds(held_, &clip) ? kHeldOpacity : 1);
  if (const auto& picture = clip.picture(); picture && !picture->items().empty()) {
    const Layer layer{picture, transform, opacity};
    if (kStageRect.touches(layer.bounds())) scene.push_back(layer);
  }
  for (const auto& child : clip.children()) addLayers(*child, transform, opacity, scene);
}

}  // namespace solvane

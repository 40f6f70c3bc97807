/*
 * Finds clips by path and works them through the stage's own press, release and tick. Each name of
 * a path is searched for below the clip found for the name before. A press is checked first: the
 * clip must draw something, be on stage, and be among the clips that the stage reports at that
 * point. Time passes only in frames, so the effects of a press that need ticks show only after
 * that call.
 */
#include "stage/Driver.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <typeindex>
#include <unordered_map>

#include "stage/Picture.h"
#include "stage/TextField.h"
#include "util/Text.h"

namespace solvane {
namespace {

std::string demangledTail(const char* mangled) {
  // The demangler allocates its result with malloc, hence free as the deleter; it returns null on
  // failure, and the mangled name then serves.
  const std::unique_ptr<char, decltype(&std::free)> full(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                         &std::free);
  const std::string name = full ? full.get() : mangled;
  // Template arguments are cut off before the split, as they may hold "::" themselves:
  // "solvane::A<solvane::B>" gives "A".
  return split(name.substr(0, name.find('<')), "::").back();
}

const std::string& cachedClassName(const Clip& clip) {
  static std::unordered_map<std::type_index, std::string> names;
  // References into an unordered_map stay valid when it grows, so callers may keep the one
  // returned.
  std::string& name = names[typeid(clip)];
  if (name.empty()) name = demangledTail(typeid(clip).name());
  return name;
}

Clip* descendantNamed(const Clip& ancestor, const std::string& name) {
  Clip* hidden = nullptr;
  // The queue makes the search go level by level, so the nearest match comes first. A match on
  // stage ends it at once; the first hidden one is kept in case none is on stage.
  for (std::deque<const Clip*> open{&ancestor}; !open.empty(); open.pop_front()) {
    for (const auto& child : open.front()->children()) {
      open.push_back(child.get());
      if (child->name() != name && cachedClassName(*child) != name) continue;
      if (child->isOnStage()) return child.get();
      if (!hidden) hidden = child.get();
    }
  }
  return hidden;
}

std::string describe(const std::vector<Clip*>& path) {
  std::vector<std::string> names;
  for (const Clip* clip : path) {
    // Each name goes in front of those before it, which turns the path round; the root, having no
    // parent, is left out.
    if (clip->parent()) names.insert(names.begin(), clip->name().empty() ? classNameOf(*clip) : clip->name());
  }
  return join(names, ".");
}

}  // namespace

std::string classNameOf(const Clip& clip) { return cachedClassName(clip); }

Clip& Driver::find(std::string_view path) const {
  Clip* clip = &stage_;
  for (const std::string& name : split(path, ".")) {
    // An empty name, as in "a..b", is refused here, for it would otherwise match a clip without a
    // name.
    clip = name.empty() ? nullptr : descendantNamed(*clip, name);
    if (!clip) throw DriveError("no clip \"" + name + "\" in " + std::string(path));
  }
  return *clip;
}

Point Driver::pointToPress(std::string_view path) const {
  Clip& clip = find(path);
  // A clip's own art comes first: a child may be a panel that opens far from it.
  const bool hasArt = clip.picture() && !clip.picture()->bounds().empty();
  const Rect art = hasArt ? clip.toStage().map(clip.picture()->bounds()) : clip.drawnBounds();
  if (art.empty() || !clip.isOnStage()) throw DriveError(std::string(path) + " is hidden or off stage");

  const std::vector<Clip*> reached = stage_.pathAt(art.center());
  if (reached.empty()) throw DriveError(std::string(path) + " is off stage or takes no press");
  // Being reached is enough, even through a descendant: the clip need not be the topmost at that
  // point.
  if (std::ranges::count(reached, &clip) == 0)
    throw DriveError(std::string(path) + " is covered by " + describe(reached));
  return art.center();
}

void Driver::press(std::string_view path) { tap(pointToPress(path)); }

bool Driver::canPress(std::string_view path) const {
  find(path);  // a misspelt path is an error, not a "no"
  try {
    pointToPress(path);
    return true;
  } catch (const DriveError&) {
    return false;
  }
}

void Driver::tap(Point point) {
  stage_.press(point);
  stage_.release(point);
}

void Driver::type(std::string_view path, std::string_view text) {
  // The type is checked before the press, so a wrong path fails without touching the app.
  auto* entry = dynamic_cast<EntryField*>(&find(path));
  if (!entry) throw DriveError(std::string(path) + " is no entry field");
  press(path);
  entry->type(text);
}

void Driver::frames(int count) {
  for (int i = 0; i < count; ++i) {
    // The clock moves first, so that whatever runs in the tick already reads the new frame's time.
    clock_.stepFrame();
    stage_.tick();
  }
}

std::string Driver::text(std::string_view path) const {
  const auto* field = dynamic_cast<const TextField*>(&find(path));
  if (!field) throw DriveError(std::string(path) + " is no text field");
  return field->text();
}

std::vector<std::string> Driver::paintedTexts() const {
  std::vector<std::string> texts;
  for (const Layer& layer : stage_.scene()) {
    for (const Picture::Item& item : layer.picture->items()) {
      if (const auto* text = std::get_if<Picture::Text>(&item.shape)) texts.push_back(text->text);
    }
  }
  return texts;
}

}  // namespace solvane

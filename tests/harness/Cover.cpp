/*
 * Turns what clips paint into boxes in stage coordinates and asks which boxes share area. One
 * recursive walk gathers the boxes, and its callers differ in the items they keep and in whether
 * they go down to the children. A second walk numbers the shown clips in painting order, so that
 * controlsUnderEffects can tell which effects lie over a control. The results hold for the moment
 * of the call, since clips move and fade.
 */
#include "harness/Cover.h"

#include <algorithm>
#include <iterator>
#include <variant>

#include "art/Effects.h"
#include "shell/login/LoginMc.h"
#include "shell/login/ToastMc.h"
#include "stage/Driver.h"
#include "stage/Picture.h"
#include "stage/Stage.h"

namespace solvane {
namespace {

// Tests whether the children are shown but not whether `clip` itself is, so a caller gets boxes
// even for a hidden clip. With `withChildren` false it stops at the clip's own picture.
template <class Keep>
void collect(const Clip& clip, bool withChildren, Keep keep, std::vector<Rect>& boxes) {
  if (const auto& picture = clip.picture()) {
    const Transform toStage = clip.toStage();
    for (const Picture::Item& item : picture->items()) {
      // The item's transform leads into the clip's coordinates and must come before the clip's way
      // to the stage.
      if (keep(item)) boxes.push_back(toStage.map(item.transform.map(item.box)));
    }
  }
  if (!withChildren) return;
  for (const auto& child : clip.children()) {
    if (child->isShownInParent()) collect(*child, true, keep, boxes);
  }
}

/// A shadow or a light tint leaves what lies beneath readable.
constexpr double kSeeThrough = 0.5;

// A gradient counts by its more opaque end: one from 0.2 to 0.6 hides. Shapes other than fills,
// strokes and touch areas hide whatever their opacity.
bool hides(const Picture::Item& item) {
  if (const auto* fill = std::get_if<Picture::Fill>(&item.shape)) {
    return std::max(fill->paint.from.opacity, fill->paint.to.opacity) >= kSeeThrough;
  }
  if (const auto* stroke = std::get_if<Picture::Stroke>(&item.shape)) return stroke->color.opacity >= kSeeThrough;
  return !std::holds_alternative<Picture::TouchArea>(item.shape);
}

// The comparisons are strict: boxes from 0 to 10 and from 10 to 20 meet at 10 and share nothing,
// and neither does a box without width or height.
bool shareArea(Rect a, Rect b) {
  return std::min(a.right(), b.right()) > std::max(a.x, b.x) && std::min(a.bottom(), b.bottom()) > std::max(a.y, b.y);
}

}  // namespace

std::vector<Rect> paintedBoxes(const Clip& clip) {
  std::vector<Rect> boxes;
  collect(clip, true, hides, boxes);
  return boxes;
}

// The words may stand anywhere in the text, and empty words fit every text.
std::vector<Rect> textBoxes(const Clip& clip, std::string_view words) {
  std::vector<Rect> boxes;
  collect(
      clip, false,
      [words](const Picture::Item& item) {
        const auto* text = std::get_if<Picture::Text>(&item.shape);
        return text && text->text.find(words) != std::string::npos;
      },
      boxes);
  return boxes;
}

// Walks the board once for each name, so the boxes come in the order of the ranks, not of
// painting. A name that is absent leaves no gap, so an index stands for a rank only if each name
// was found once.
std::vector<Rect> rankLabels(const Clip& board) {
  std::vector<Rect> labels;
  for (const char* name : {"一", "二", "三", "四", "五", "六", "七", "八", "九"}) {
    const auto named = [name](const Picture::Item& item) {
      const auto* text = std::get_if<Picture::Text>(&item.shape);
      return text && text->text == name;
    };
    collect(board, true, named, labels);
  }
  return labels;
}

bool overlap(const std::vector<Rect>& some, const std::vector<Rect>& others) {
  return std::ranges::any_of(
      some, [&](Rect a) { return std::ranges::any_of(others, [a](Rect b) { return shareArea(a, b); }); });
}

namespace {

/// In the order in which they are painted.
struct Shown {
  // The number is the clip's place in the painting order; a higher one is painted later, and so on
  // top.
  std::vector<std::pair<int, const Clip*>> controls;
  std::vector<std::pair<int, const art::PassingEffect*>> effects;
  int painted = 0;
};

// Multiplies the alphas up to the topmost parent: 0.5 inside 0.5 gives 0.25, and a single 0 makes
// the whole 0.
double opacityOf(const Clip& clip) {
  double opacity = 1;
  for (const Clip* each = &clip; each; each = each->parent()) opacity *= each->alpha;
  return opacity;
}

// Numbers a clip before its children, as a parent's art lies beneath theirs. A passive child makes
// its whole branch unpressable, yet the walk goes on into it, because effects may lie there and
// the numbering must go on.
void collectShown(const Clip& clip, bool pressable, Shown& shown) {
  const int order = shown.painted++;
  if (const auto* effect = dynamic_cast<const art::PassingEffect*>(&clip)) {
    if (effect->body().isShownInParent() && opacityOf(effect->body()) > 0) shown.effects.emplace_back(order, effect);
    // Nothing inside an effect is taken for a control or numbered by itself.
    return;
  }
  const bool hasArt = clip.picture() && !clip.picture()->bounds().empty();
  if (pressable && clip.listensToPresses() && hasArt) shown.controls.emplace_back(order, &clip);
  for (const auto& child : clip.children()) {
    if (child->isShownInParent()) collectShown(*child, pressable && !child->passive, shown);
  }
}

// A clip counts as within itself.
bool isWithin(const Clip& clip, const Clip& ancestor) {
  for (const Clip* each = &clip; each; each = each->parent()) {
    if (each == &ancestor) return true;
  }
  return false;
}

/// The toast gives its greeting's place to the passing notices, its own and the alert window's alike; the mascot
/// beside them, and the tap on the toast, stay as they were.
bool speaksInTheToastsPlace(const Clip& control, const art::PassingEffect& effect) {
  if (!dynamic_cast<const ToastMc*>(&control)) return false;
  const Rect place = LoginMc::kNoticePlace;
  return std::ranges::all_of(paintedBoxes(effect), [place](Rect box) {
    return box.x >= place.x && box.y >= place.y && box.right() <= place.right() && box.bottom() <= place.bottom();
  });
}

// Joins the names from below the clip called "root" down to this one, with the class name in place
// of an empty name.
std::string pathOf(const Clip& clip) {
  std::string path = clip.name().empty() ? classNameOf(clip) : clip.name();
  for (const Clip* each = clip.parent(); each && each->name() != "root"; each = each->parent()) {
    path = (each->name().empty() ? classNameOf(*each) : each->name()) + "." + path;
  }
  return path;
}

}  // namespace

std::vector<std::string> controlsUnderEffects(Stage& stage) {
  Shown shown;
  collectShown(stage, true, shown);
  std::vector<std::string> covered;
  for (const auto& [controlOrder, control] : shown.controls) {
    // The picture is there, since collectShown keeps no control without one.
    const Rect area = control->toStage().map(control->picture()->bounds());
    // Leaves out a control whose centre is off the stage or does not lead to it, as when it has
    // slid away or something else takes the tap.
    if (!kStageRect.contains(area.center()) || std::ranges::count(stage.pathAt(area.center()), control) == 0) continue;
    for (const auto& [effectOrder, effect] : shown.effects) {
      // A control's own effect, such as a glow, is part of its look.
      const bool coversIt =
          effectOrder > controlOrder && !isWithin(*effect, *control) && !speaksInTheToastsPlace(*control, *effect);
      // Compares with the control's whole bounds, so an effect over one corner is enough. Each
      // such effect adds its own line.
      if (coversIt && overlap(paintedBoxes(*effect), {area})) {
        covered.push_back(pathOf(*control) + " under " + pathOf(*effect));
      }
    }
  }
  return covered;
}

}  // namespace solvane

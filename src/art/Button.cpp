/*
 * Turns a button's look into paint and wraps it in a clip that reacts to a press. The kind and
 * state settle ink, ground and border, the frame number picks the state, and the face is laid out
 * from an estimated label width. Drawing and `fullWidth` share that estimate and the same label
 * style, so a change to either moves both.
 */
#include "art/Button.h"

#include <algorithm>
#include <optional>

#include "art/Panels.h"
#include "util/Text.h"

namespace solvane::art {
namespace {

using Kind = ButtonLook::Kind;
using State = ButtonLook::State;

// An empty `ground` or `border` means that `drawButton` skips that layer.
struct Colors {
  Color ink;
  std::optional<Color> ground;
  std::optional<Color> border;
};

// The order of the tests decides. Header and Bare leave first, as they have no ground in any
// state. The off states come before the kinds, so a disabled Primary turns grey, and Selected
// comes before Tab, so a chosen tab is white on indigo.
Colors colorsOf(Kind kind, State state) {
  const bool off = state == State::Disabled || state == State::Locked;
  if (kind == Kind::Header) return {kCard.faded(off ? 0.4 : 1)};
  if (kind == Kind::Bare) return {off ? kSoft.faded(0.45) : state == State::Selected ? kVermilion : kIndigo};
  if (off) return {kSoft, kOff};
  if (state == State::Selected || kind == Kind::Filled) return {kWhite, kIndigo};
  if (kind == Kind::Primary) return {kWhite, kVermilion};
  if (kind == Kind::Tab) return {kIndigo, kPaper, kLine};
  return {kIndigo, kCard, kIndigoLight};
}

/// Near enough to set an icon beside a label: Latin letters take about 0.6 of the width of a kanji.
double roughWidth(const std::string& label, double size) {
  // The parameter must be unsigned: where `char` is signed, the bytes of a kanji would be negative
  // and count as narrow. Two Latin letters at size 15 give (2 - 0.8) * 15 = 18.
  const auto narrow = static_cast<double>(std::ranges::count_if(label, [](unsigned char c) { return c < 0x80; }));
  return (static_cast<double>(characterCount(label)) - 0.4 * narrow) * size;
}

constexpr double kIconSize = 18;
constexpr double kIconRoom = kIconSize + 5;
constexpr double kFaceInset = 5;

TextStyle labelStyle(const ButtonLook& look, Color ink) {
  return kStrong.sized(look.kind == ButtonLook::Kind::Primary ? 17 : 15).in(ink).shrunk();
}

// A label alone or an icon alone is centred; the two together are centred as one group. In a box
// from 0 to 200, a label of three kanji at size 15 gives 23 + 45 = 68, so the icon starts at 66
// and the text at 89.
void drawFace(Picture& picture, Rect box, const std::string& label, Icon icon, const TextStyle& style) {
  const Rect inner = box.inset(kFaceInset, 0);
  if (icon == Icon::None) return picture.text(label, inner, style.centered());
  if (label.empty()) return drawIcon(picture, icon, box.center(), style.color, std::min(24.0, box.h * 0.55));

  // The cap keeps `left` from falling outside `inner`; a longer label gets what remains beside the
  // icon and relies on the shrinking style.
  const double width = std::min(inner.w, kIconRoom + roughWidth(label, style.size));
  const double left = box.center().x - width / 2;
  drawIcon(picture, icon, {left + kIconSize / 2, box.center().y}, style.color, kIconSize);
  picture.text(label, {left + kIconRoom, box.y, inner.right() - left - kIconRoom, box.h}, style);
}

}  // namespace

ButtonLook primary(std::string label, Icon icon) { return {Kind::Primary, std::move(label), icon}; }
ButtonLook filled(std::string label, Icon icon) { return {Kind::Filled, std::move(label), icon}; }
ButtonLook secondary(std::string label, Icon icon) { return {Kind::Secondary, std::move(label), icon}; }
ButtonLook bare(Icon icon, std::string label) { return {Kind::Bare, std::move(label), icon}; }
ButtonLook headerIcon(Icon icon) { return {Kind::Header, {}, icon}; }
ButtonLook tab(std::string label) {
  // Replaces the default states, in which frame 2 would be Disabled.
  return {Kind::Tab, std::move(label), Icon::None, {State::Normal, State::Selected}};
}

// Blank leaves before `touchArea`, so such a frame adds neither paint nor a touch area. The area
// is given apart from the ground because Bare and Header buttons have no ground.
void drawButton(Picture& picture, Rect box, const ButtonLook& look, State state) {
  if (state == State::Blank) return;
  const Colors colors = colorsOf(look.kind, state);
  picture.touchArea(box);
  if (colors.ground) picture.rect(box, *colors.ground, kRadius);
  if (colors.border) picture.outline(box, *colors.border, kRadius, 1.2);

  drawFace(picture, box, look.label, state == State::Locked ? Icon::Lock : look.icon, labelStyle(look, colors.ink));
}

// Only the size of the style is used here, so the ink is arbitrary. Three kanji without an icon on
// a Filled button need 45 + 10 + 24 = 79.
double fullWidth(const ButtonLook& look) {
  constexpr double kSpare = 24;
  const double icon = look.icon == Icon::None ? 0 : kIconRoom;
  return roughWidth(look.label, labelStyle(look, kInk).size) + icon + 2 * kFaceInset + kSpare;
}

Button::Button(Seat seat, Painter painter, Action action) : Clip(seat, std::move(painter)) {
  dimsWhileHeld = true;
  onPress(std::move(action));
}

// Starts with an empty painter, which `setLook` replaces at once.
Button::Button(Seat seat, ButtonLook look, Action action) : Button(seat, Painter{}, std::move(action)) {
  setLook(std::move(look));
}

// The painter owns its copy of the look. Frames count from 1, so frame 1 reads `states[0]`; a
// frame past the end of the list is drawn as Normal.
void Button::setLook(ButtonLook look) {
  setArt([look = std::move(look)](Picture& picture, Rect area, int frame) {
    drawButton(picture, area, look, frame <= std::ssize(look.states) ? look.states[frame - 1] : State::Normal);
  });
}

}  // namespace solvane::art

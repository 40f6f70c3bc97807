/*
 * Paints the shared grounds of screens, cards, panels, fields and labels straight into the picture
 * it is given. Later paint covers earlier paint, so shadows come first, then the ground, then
 * outline and text.
 */
#include "art/Panels.h"

#include "util/Text.h"

namespace solvane::art {

void drawBacking(Picture& picture, Rect box) { picture.rect(box, kPaper); }

void drawScrim(Picture& picture, Rect box) { picture.rect(box, kInk.faded(0.42)); }

void drawTitleBand(Picture& picture, Rect box) {
  picture.rect(box, kCard);
  picture.rect({box.x, box.bottom() - 1, box.w, 1}, kLine);
}

void drawCard(Picture& picture, Rect box) {
  // The shadow reaches one unit below the card; the card then covers the rest of it.
  picture.stroke(Path::rect(box.inset(1).moved(0, 1), kRadius), kInk.faded(0.07), 2);
  picture.rect(box, kCard, kRadius);
  picture.outline(box, kLine, kRadius);
}

void drawOffCard(Picture& picture, Rect box) { picture.rect(box, kOff, kRadius); }

void drawPanel(Picture& picture, Rect box, std::string_view title) {
  constexpr double kPanelRadius = 14;
  // The strokes reach 5 and 2.5 units outwards, so the shadow is darker near the edge, where they
  // overlap. The panel hides their inner halves.
  for (const double width : {10.0, 5.0})
    picture.stroke(Path::rect(box.moved(0, 2), kPanelRadius), kInk.faded(0.05), width);
  picture.rect(box, kCard, kPanelRadius);
  picture.outline(box, kLine, kPanelRadius);
  // The inset leaves room for the box of `closeBoxOf` at the right, and the equal one at the left
  // keeps the title in the middle.
  picture.text(title, Rect{box.x, box.y, box.w, kPanelTitleHeight}.inset(kTouchSize + 6, 0),
               kTitle.centered().shrunk());
}

void drawWell(Picture& picture, Rect box) { picture.rect(box, kPaper, kRadius - 2); }

// The unused frame gives it the signature of a `Painter`.
void drawEntry(Picture& picture, Rect box, int) {
  picture.rect(box, kWhite, kRadius - 2);
  picture.outline(box, kSoft.faded(0.6), kRadius - 2);
}

void drawHeading(Picture& picture, Rect box, std::string_view text) {
  picture.rect({box.x, box.center().y - 8, 4, 16}, kVermilion, 2);
  picture.text(text, {box.x + 11, box.y, box.w - 11, box.h}, kBody.heavy().in(kIndigo));
}

void drawChip(Picture& picture, Rect box, Color color) { picture.rect(box, color, box.h / 2); }

void drawStamp(Picture& picture, Point center, double radius, std::string_view text, Color color) {
  // At radius 50, one character is drawn at size 55 and several at 36.
  const double size = radius * (characterCount(text) > 1 ? 0.72 : 1.1);
  picture.stroke(Path::circle(center, radius), color, radius / 12);
  picture.text(text, Rect::around(center, 2 * radius, 2 * radius), kTitle.sized(size).in(color).centered().shrunk());
}

Painter onFrames(Frames frames, std::function<void(Picture&, Rect)> draw) {
  // The painter owns the frames and the function, so it can outlive this call.
  return [frames = std::move(frames), draw = std::move(draw)](Picture& picture, Rect box, int frame) {
    if (frames.contains(frame)) draw(picture, box);
  };
}

}  // namespace solvane::art

/*
 * Draws and wires the mark buttons of the description panel, each with an icon, a label and a
 * count. The tab's state picks the frame, and drawMark() turns that frame into colours, icon and
 * wording.
 */
#include "browse/description/DescriptionTabs.h"

#include "art/Panels.h"

namespace solvane {
namespace {

constexpr double kCountWidth = 50;
constexpr double kCountHeight = 26;

// In a button 200 wide and 44 high the box starts at x 140 and y 9, which leaves 10 free at the
// right.
Rect countBox(Rect box) { return {box.w - kCountWidth - 10, (box.h - kCountHeight) / 2, kCountWidth, kCountHeight}; }

void drawMark(Picture& picture, Rect box, int frame, const DescriptionMarkTab::Look& look) {
  using State = art::ButtonLook::State;
  const bool given = frame == DescriptionMarkTab::Given;
  const bool off = frame == DescriptionMarkTab::Unavailable;
  const Color ink = given ? art::kWhite : off ? art::kSoft : art::kIndigo;
  art::drawButton(picture, box, art::secondary(""), given ? State::Selected : off ? State::Disabled : State::Normal);
  art::drawIcon(picture, given ? art::Icon::Check : look.icon, {22, box.center().y}, ink, 20);
  // The label starts at 38 and ends 4 before the count box.
  picture.text(given ? look.given : look.offer, {38, 0, countBox(box).x - 42, box.h},
               art::kStrong.sized(15).in(ink).shrunk());
  art::drawChip(picture, countBox(box), art::kMist);
}

}  // namespace

DescriptionMarkTab::DescriptionMarkTab(Seat seat, std::string countName, Look look, Action action)
    : DescriptionTab(seat, Painter{}, nullptr),
      countTxt(add<TextField>({std::move(countName), countBox(box()).inset(4, 0)},
                              art::kFigure.sized(15).in(art::kIndigo))) {
  // The art is set here because it needs the look, which the base constructor is not given.
  setArt([look = std::move(look)](Picture& picture, Rect area, int frame) { drawMark(picture, area, frame, look); });
  onPress([this, action = std::move(action)] {
    // Both gooded() and unActive() clear activeFlg, so a mark that is given or unavailable ignores
    // presses.
    if (activeFlg) action();
  });
}

}  // namespace solvane

/*
 * Shows the user's record for a festival as one of three frames: not started, running or cleared.
 * Each text field is seated on the frame it belongs to, and draw() paints the labels and shapes
 * that go with that frame. A new panel starts as NotStarted, and tellProgress() switches it to
 * Running with the counts that drawSteps() reads.
 */
#include "events/festival/FestivalResultMc.h"

#include "art/Panels.h"

namespace solvane {
namespace {

constexpr Rect kHeading{14, 8, 200, 28};
constexpr Rect kBesideHeading{170, 8, 272, 28};
constexpr Rect kBody{14, 40, 428, 60};
constexpr Rect kDigit{14, 44, 30, 52};
constexpr Rect kAfterDigit{46, 54, 90, 36};
constexpr Rect kSteps{146, 40, 296, 60};
constexpr double kStepRadius = 12;
constexpr double kLabelHeight = 22;

constexpr Rect timeWell(int column) { return kBody.column(column, 2, 8); }
// Lowered by 9 within the well, as drawTimeWell() puts the label along the top.
constexpr Rect timeFigure(int column) { return timeWell(column).inset(8, 13).moved(0, 9); }

void drawTimeWell(Picture& picture, int column, std::string_view label) {
  const Rect well = timeWell(column);
  art::drawWell(picture, well);
  picture.text(label, {well.x, well.y + 2, well.w, kLabelHeight}, art::kCaption.centered());
}

}  // namespace

FestivalResultMc::FestivalResultMc(Seat seat)
    : Clip(seat, [this](Picture& picture, Rect area, int frame) { draw(picture, area, frame); }),
      unit_mc(add<NumberUnitMc>({"unit_mc", kDigit, {Running}}, art::kFigure.sized(36).in(art::kVermilion))),
      cleartimeTxt(add<TextField>({"cleartimeTxt", timeFigure(0), {Cleared}}, art::kFigure).affix("", " 秒")),
      besttimeTxt(add<TextField>({"besttimeTxt", timeFigure(1), {Cleared}}, art::kFigure).affix("", " 秒")),
      cleardateTxt(add<TextField>({"cleardateTxt", kBesideHeading, {Cleared}}, art::kNote.right()).affix("", " 完走")) {
  show(NotStarted);
}

// `progress` is one more than the number of works solved. With progress 4 of 10, solved_ is 3, so
// the figure reads 3 and three of ten steps are checked.
void FestivalResultMc::tellProgress(int progress, int workCount) {
  solved_ = progress - 1;
  workCount_ = workCount;
  show(Running);
  unit_mc.display(solved_);
  // The steps depend on the two counts as well as on the frame, so a new count within Running
  // needs a redraw too.
  redraw();
}

void FestivalResultMc::draw(Picture& picture, Rect area, int frame) const {
  art::drawCard(picture, area);
  art::drawHeading(picture, kHeading, "あなたの記録");
  if (frame == Cleared) {
    drawTimeWell(picture, 0, "クリアタイム");
    drawTimeWell(picture, 1, "ベストタイム");
  } else if (frame == Running) {
    picture.text("挑戦中", kBesideHeading, art::kNote.right());
    picture.text("問クリア", kAfterDigit, art::kStrong);
    drawSteps(picture);
  } else {
    picture.text("1問目から最後の問題までのタイムを競います。\r完走すると、ここに記録が残ります。", kBody,
                 art::kNote.middle());
  }
}

// Paints one circle for each work. For 5 works with 2 solved, steps 0 and 1 are indigo with a
// check and steps 2 to 4 are off. A workCount_ of 0 paints none.
void FestivalResultMc::drawSteps(Picture& picture) const {
  for (int step = 0; step < workCount_; ++step) {
    const Point center = kSteps.column(step, workCount_).center();
    picture.circle(center, kStepRadius, step < solved_ ? art::kIndigo : art::kOff);
    if (step < solved_) art::drawIcon(picture, art::Icon::Check, center, art::kWhite, 16);
  }
}

}  // namespace solvane

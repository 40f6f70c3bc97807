/*
 * Lays out and draws one row of a ranking, which is on either the Filled or the Empty frame.
 * display() stores the three texts, moves the row to Filled and asks for a redraw, while
 * unDisplay() blanks the texts and moves it to Empty. The drawing code reads the rank back from
 * its text field to choose the medal.
 */
#include "browse/ranking/RankingRows.h"

#include "art/Panels.h"
#include "util/Number.h"

namespace solvane {
namespace {

constexpr double kRankWidth = 60;
constexpr double kValueWidth = 130;
constexpr double kValueMargin = 14;
constexpr double kMedalRadius = 16;
constexpr Color kMedals[] = {{0xE6C877}, {0xD5D9DC}, {0xE2BC9A}};

constexpr Rect rankBox(Rect row) { return {4, 0, kRankWidth - 8, row.h}; }
constexpr Rect valueBox(Rect row) { return {row.w - kValueMargin - kValueWidth, 0, kValueWidth, row.h}; }
// Takes what the other two columns leave: in a row 440 wide the value starts at 440 - 14 - 130 =
// 296, so the name gets 296 - 60 = 236.
constexpr Rect nameBox(Rect row) { return {kRankWidth, 0, valueBox(row).x - kRankWidth, row.h}; }

}  // namespace

void drawMedal(Picture& picture, Point center, std::string_view rank) {
  if (const auto place = Number(rank).within(1, std::size(kMedals))) {
    // Places count from 1 and the array from 0, so rank "2" takes kMedals[1].
    picture.circle(center, kMedalRadius, kMedals[*place - 1]);
  }
}

RankingRow::RankingRow(Seat seat, std::string valueName, const TextStyle& valueStyle)
    : Clip(seat, art::onFrames({Filled}, [this](Picture& picture, Rect area) { draw(picture, area); })),
      rankTxt(add<TextField>({"rankTxt", rankBox(box())}, art::kStrong.centered().shrunk())),
      nameTxt(add<TextField>({"nameTxt", nameBox(box())}, art::kStrong)),
      value_(add<TextField>({std::move(valueName), valueBox(box())}, valueStyle.right().shrunk())) {
  show(Empty);
}

void RankingRow::display(std::string_view rank, std::string_view name, std::string_view value) {
  displayFlg = true;
  rankTxt.setText(rank);
  nameTxt.setText(name);
  value_.setText(value);
  show(Filled);
  // The medal follows the rank text, which can change while the row stays on Filled, so the
  // picture is asked for anew.
  redraw();
}

void RankingRow::unDisplay() {
  displayFlg = false;
  for (TextField* field : {&rankTxt, &nameTxt, &value_}) field->setText("");
  show(Empty);
}

void RankingRow::draw(Picture& picture, Rect area) const {
  art::drawCard(picture, area);
  drawMedal(picture, rankBox(area).center(), rankTxt.text());
}

ClearrankPageUnitMc::ClearrankPageUnitMc(Seat seat) : RankingRow(seat, "cleardateTxt", art::kNote) {}

TimerankPageUnitMc::TimerankPageUnitMc(Seat seat) : RankingRow(seat, "secondTxt", art::kStrong.in(art::kIndigo)) {}

}  // namespace solvane

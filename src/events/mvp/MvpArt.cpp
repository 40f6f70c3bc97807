/*
 * Builds and paints the two MVP lists, months and players of a month. The constructors give each
 * list its address, page size, heading and the text for an empty result, then create the rows and
 * connect their presses. A month row passes its label to the list that holds it, while a player
 * row shares the user's own place.
 */
#include "art/Panels.h"
#include "browse/ranking/RankingRows.h"
#include "events/mvp/MvpPlayerDetailMc.h"
#include "events/mvp/MvpPlayerListMc.h"
#include "shell/SolvaneConst.h"

namespace solvane {

using namespace SolvaneConst;

namespace {

constexpr auto kHeading = "MVPプレイヤー";
constexpr Rect kMonthLabel{56, 0, 356, 53};

constexpr Rect kRank{4, 0, 52, 44};
constexpr Rect kName{60, 0, 208, 44};
// Only painted: the press belongs to the whole row.
constexpr Rect kShare{272, 8, 66, 28};
constexpr Rect kPoints{342, 0, 100, 44};
constexpr Color kOwnRow{0xFBEDE6};

void drawMonth(Picture& picture, Rect box) {
  art::drawCard(picture, box);
  art::drawIcon(picture, art::Icon::Crown, {30, box.center().y}, art::kGold);
  art::drawIcon(picture, art::Icon::Next, {box.right() - 24, box.center().y}, art::kSoft, 20);
}

}  // namespace

MvpYmUnitMc::MvpYmUnitMc(Seat seat, MvpPlayerListMc& list)
    : Clip(seat, art::onFrames({Filled}, drawMonth)), ymTxt(add<TextField>({"ymTxt", kMonthLabel}, art::kStrong)) {
  dimsWhileHeld = true;
  onPress([this, &list] {
    // Reads `data` at the moment of the press, so a reused row opens the month it shows now, and
    // an emptied row does nothing.
    if (data.has("ym")) list.onUnit(data.text("ym"));
  });
  show(Empty);
}

MvpPlayerListMc::MvpPlayerListMc(Seat seat)
    : MvpList(seat, {URL_MVP_YMLIST, PER_PAGE, kHeading, "MVPの決まった月は、まだありません"}),
      units(addUnits<MvpYmUnitMc>(*this)) {
  addListTitle(*this).setText("月ごとの記録");
}

MvpPlayerUnitMc::MvpPlayerUnitMc(Seat seat)
    : AppClip(seat, art::onFrames({Other, Mine}, [this](Picture& picture, Rect area) { draw(picture, area); })),
      rankTxt(add<TextField>({"rankTxt", kRank}, art::kStrong.centered().shrunk())),
      nameTxt(add<TextField>({"nameTxt", kName}, art::kStrong)),
      pointTxt(add<TextField>({"pointTxt", kPoints}, art::kStrong.in(art::kIndigo).right().shrunk()).affix("", " pt")) {
  // Connected on all player rows, since a row may hold another player after a page turn; share()
  // itself returns unless the row is the user's.
  onPress([this] { share(); });
  show(Empty);
}

void MvpPlayerUnitMc::draw(Picture& picture, Rect area) const {
  art::drawCard(picture, area);
  // Depends on mineFlg and the rank text, not on the frame, so a change to either needs a redraw.
  // The tint goes over the card and under the chip and medal.
  if (mineFlg) {
    picture.rect(area, kOwnRow, art::kRadius);
    picture.outline(area, art::kVermilion, art::kRadius, 1.5);
    art::drawChip(picture, kShare, art::kVermilion);
    picture.text("シェア", kShare, art::kChipText);
  }
  drawMedal(picture, kRank.center(), rankTxt.text());
}

MvpPlayerDetailMc::MvpPlayerDetailMc(Seat seat)
    : MvpList(seat, {URL_MVP_PLAYERLIST, PER_PAGE, kHeading, "この月のMVPプレイヤーはいません"}),
      ymTxt(addListTitle(*this, "ymTxt")),
      units(addUnits<MvpPlayerUnitMc>()) {}

}  // namespace solvane

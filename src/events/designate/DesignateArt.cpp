/*
 * Builds and draws the theme list, the prize list, their rows and the detail panel. Both lists
 * share ThemeList's constructor and differ in the Kind they pass; a press goes from a row to its
 * list, and from the detail's works button to onWorkList. Frames decide what is seen: an empty row
 * draws neither its card nor its texts.
 */
#include "art/Panels.h"
#include "events/designate/DesignateListMc.h"
#include "events/designate/PrizeListMc.h"
#include "shell/SolvaneConst.h"
#include "shell/common/Buttons.h"

namespace solvane {

using namespace SolvaneConst;

namespace {

// Row boxes count from the row's own corner. The title ends at 18 + 322 = 340, which leaves 6
// before the badge at 346.
constexpr Rect kRowTitle{18, 0, 322, 53};
constexpr Rect kRowBadge{346, 14, 68, 25};

/// Just over the rows.
constexpr Rect kPanel{12, 178, 456, 460};
constexpr Rect kTitle{32, 184, 380, 64};
constexpr Rect kBadge{32, 254, 68, 25};
constexpr Rect kDate{112, 254, 336, 25};
constexpr Rect kDescriptionWell{28, 292, 424, 266};
// Starts 14 below the well, which ends at 292 + 266 = 558, and ends at 622, within the panel's
// 638.
constexpr Rect kWorksButton{28, 572, 424, 50};

// Holds the detail by reference and uses it on a press, so it may be made while that screen is
// still being constructed.
struct BtnDesignateWorksMc : art::Button {
  BtnDesignateWorksMc(Seat seat, DesignateDetailMc& detail)
      : Button(seat, art::primary("作品を見る", art::Icon::List), [&detail] { detail.onWorkList(); }) {}
};

// Serves both the row and the panel, whose badges are the same size. A frame that is neither Open
// nor Prize leaves the box bare.
void drawBadge(Picture& picture, Rect box, int frame) {
  const bool prize = frame == DesignateCodeMc::Prize;
  if (!prize && frame != DesignateCodeMc::Open) return;
  art::drawChip(picture, box, prize ? art::kVermilion : art::kGreen);
  picture.text(prize ? "入賞" : "募集中", box, art::kChipText);
}

void drawRow(Picture& picture, Rect box) {
  art::drawCard(picture, box);
  art::drawIcon(picture, art::Icon::Next, {box.right() - 22, box.center().y}, art::kSoft, 20);
}

void drawDetail(Picture& picture, Rect) {
  art::drawScrim(picture);
  art::drawPanel(picture, kPanel);
  art::drawWell(picture, kDescriptionWell);
}

}  // namespace

DesignateCodeMc::DesignateCodeMc(Seat seat) : Clip(seat, drawBadge) {}

DesignateUnitMc::DesignateUnitMc(Seat seat, ThemeList& list)
    : Clip(seat, art::onFrames({Filled}, drawRow)),
      titleTxt(add<TextField>({"titleTxt", kRowTitle, {Filled}}, art::kStrong)),
      designate_code_mc(add<DesignateCodeMc>({"designate_code_mc", kRowBadge, {Filled}})),
      list_(list) {
  dimsWhileHeld = true;
  // unDisplay leaves data in place, so the flag is what keeps an emptied row from opening the
  // entry it held before.
  onPress([this] {
    if (displayFlg) list_.onUnit(data);
  });
  show(Empty);
}

DesignateDetailMc::DesignateDetailMc(Seat seat, ThemeList& list)
    : Screen(seat, art::onFrames({Shown}, drawDetail)),
      titleTxt(add<TextField>({"titleTxt", kTitle, {Shown}}, art::kTitle.middle())),
      dateTxt(add<TextField>({"dateTxt", kDate, {Shown}}, art::kNote)),
      descriptionTxt(add<ScrollText>({"descriptionTxt", kDescriptionWell.inset(12), {Shown}}, art::kBody)),
      designate_code_mc(add<DesignateCodeMc>({"designate_code_mc", kBadge, {Shown}})),
      list_(list) {
  add<BtnDesignateWorksMc>({"btn_designate_works_mc", kWorksButton, {Shown}}, *this);
  add<BtnCloseMc>({"btn_close_mc", art::closeBoxOf(kPanel), {Shown}}, *this);
}

ThemeList::ThemeList(Seat seat, const Kind& kind)
    : EventList(seat, {kind.path, PER_PAGE, "", kind.emptyNote}),
      subtitleTxt(addListTitle(*this, "subtitleTxt")),
      units(addUnits<DesignateUnitMc>(*this)),
      designate_detail_mc(add<DesignateDetailMc>({"designate_detail_mc", kStageRect, {Shown}}, *this)),
      condition_(kind.condition) {
  subtitleTxt.setText(kind.subtitle);
}

DesignateListMc::DesignateListMc(Seat seat)
    : ThemeList(seat, {URL_GET_DESIGNATE_LIST, WORKLIST_COND_DESIGNATE, "創作のお題", "お題はまだありません"}) {}

PrizeListMc::PrizeListMc(Seat seat)
    : ThemeList(seat, {URL_GET_PRIZE_LIST, WORKLIST_COND_PRIZE, "入賞作品", "入賞作品はまだありません"}) {}

}  // namespace solvane

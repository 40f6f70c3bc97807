/*
 * Lays out and draws the panel shown after a correct solution, and creates its fields, stars and
 * buttons. Fixed parts such as wells and labels are painted by `drawResult`, while changing values
 * live in text fields placed over them by the same helpers. All places are relative to the panel,
 * whose x alone decides whether it is shown, set aside or hidden. The controls act through
 * `CollectMc`.
 */
#include <array>

#include "art/Panels.h"
#include "shell/common/Buttons.h"
#include "solving/WorkComment.h"
#include "solving/leave/BackButtons.h"
#include "solving/result/CollectControls.h"
#include "solving/result/CollectMc.h"
#include "solving/result/LevelUpMc.h"

namespace solvane {
namespace {

/// It ends above the ad strip.
constexpr Rect kPanel{0, 138, 440, 408};
constexpr Rect kHeading{60, 142, 320, 42};
constexpr Rect kAside{354, 141, 82, 44};
constexpr Rect kNumber{16, 185, 66, 26};
constexpr Rect kLevel{86, 187, 54, 22};
constexpr Rect kTitle{150, 185, 274, 26};
constexpr Rect kFigures{16, 216, 408, 62};
constexpr Rect kTotal{288, 282, 136, 26};
// Spans exactly the figures and the total: from y 216 to 308, where `kTotal` ends (282 + 26).
constexpr Rect kNotice{16, 216, 408, 92};
// Five stars at steps of 52 fill x 90 to 350, which leaves 90 free on either side of the 440 wide
// panel.
constexpr Rect kFirstStar{90, 310, 52, 48};
constexpr Rect kComment{16, 362, 408, 66};
constexpr Rect kRatingRow{16, 436, 408, 46};
/// The ways off the panel. The way back to the list comes last, once the solve is reported. It stays on the panel,
/// for below the panel lies the hand.
constexpr Rect kLastRow{16, 490, 408, 44};
constexpr int kLastRowButtons = 3;
constexpr Rect lastRowButton(int index) { return kLastRow.column(index, kLastRowButtons, 8); }
/// On stage, at the end of the title band, only while the panel is set aside.
constexpr Rect kBringBack{-80, 88, 40, 44};

constexpr int kStars = 5;
// The order must match the indexes given to `figure()` in the constructor: 0 time, 1 clear rank, 2
// time rank, 3 experience. The number of labels also sets the number of wells.
constexpr std::array kFigureLabels{"タイム", "クリア順位", "タイム順位", "獲得経験値"};

constexpr Rect well(int index) { return kFigures.column(index, kFigureLabels.size(), 5); }
// Starts 26 below the top of the well, just under the label, which takes 5 to 25. The inset of 4
// on each side keeps digits off the well's edge.
constexpr Rect figure(int index) { return {well(index).x + 4, kFigures.y + 26, well(index).w - 8, 32}; }

struct BtnCollectChangeMc : art::Button {
  BtnCollectChangeMc(Seat seat, CollectMc& panel, Painter painter)
      : Button(seat, std::move(painter), [&panel] { panel.onCollectChange(); }) {}
};

struct BtnWorkDetailMc : art::Button {
  BtnWorkDetailMc(Seat seat, CollectMc& panel)
      : Button(seat, art::secondary("作品の詳細", art::Icon::Info), [&panel] { panel.onBtnWorkDetail(); }) {}
};

void drawAside(Picture& picture, Rect box, int) {
  picture.touchArea(box);
  // In the 82 wide box the text ends at 48, and the 20 wide icon is centered at 60, so the two do
  // not touch.
  picture.text("盤面", {0, 0, box.w - 34, box.h}, art::kStrong.sized(15).in(art::kIndigo).right());
  art::drawIcon(picture, art::Icon::Next, {box.w - 22, box.h / 2}, art::kIndigo, 20);
}

void drawBringBack(Picture& picture, Rect box, int) {
  picture.rect(box, art::kVermilion, 8);
  // Squares off the right half of the rounded box, so that only the left corners stay round, as on
  // a tab.
  picture.rect({box.w / 2, 0, box.w / 2, box.h}, art::kVermilion);
  art::drawIcon(picture, art::Icon::Back, {box.w / 2, 14}, art::kWhite, 18);
  picture.text("結果", {0, 23, box.w, 18}, art::kChipText);
}

void drawResult(Picture& picture, Rect, int) {
  // The scrim is given in stage coordinates but drawn inside the panel. Taking off `kShownX` makes
  // it cover the right band while the panel is shown.
  art::drawScrim(picture, art::kScreenBand.moved(-CollectMc::kShownX, 0));
  art::drawPanel(picture, kPanel);
  picture.text("正解", kHeading, art::kTitle.sized(30).in(art::kVermilion).centered());
  art::drawChip(picture, kLevel);
  for (int index = 0; index < std::ssize(kFigureLabels); ++index) {
    art::drawWell(picture, well(index));
    picture.text(kFigureLabels[index], {well(index).x, kFigures.y + 5, well(index).w, 20}, art::kCaption.centered());
  }
}

}  // namespace

CollectMc::CollectMc(Seat seat)
    : AppClip(seat, drawResult),
      workIdTxt(add<TextField>({"workIdTxt", kNumber}, art::kNote.centered().shrunk()).affix("No.")),
      lvTxt(add<TextField>({"lvTxt", kLevel.inset(4, 0)}, art::kChipText).affix("LV ")),
      titleTxt(add<TextField>({"titleTxt", kTitle}, art::kTitle.sized(17))),
      secondTxt(add<TextField>({"secondTxt", figure(0)}, art::kFigure).affix("", " 秒")),
      clearRankTxt(add<TextField>({"clearRankTxt", figure(1)}, art::kFigure).affix("", " 位")),
      timeRankTxt(add<TextField>({"timeRankTxt", figure(2)}, art::kFigure).affix("", " 位")),
      experienceTxt(add<TextField>({"experienceTxt", figure(3)}, art::kFigure)),
      extotalTxt(add<TextField>({"extotalTxt", kTotal}, art::kNote.right().shrunk()).affix("累計経験値 ")),
      levelUpMc(add<LevelUpMc>({"levelUpMc", kNotice})),
      star(addNumbered<EstimateStrMc>(kStars, {"star", kFirstStar}, {kFirstStar.w, 0}, *this)),
      commentTxt(add<EntryField>({"commentTxt", kComment}, art::kBody, EntryField::Mode::Lines, art::drawEntry)),
      check_box_mc(add<CheckBoxMc>({"check_box_mc", kRatingRow.column(0, 2, 8)}, check, "ブックマークする")),
      btn_send_mc(add<BtnSendMc>({"btn_send_mc", kRatingRow.column(1, 2, 8)}, *this)),
      twitter_mc(add<TwitterMc>({"twitter_mc", lastRowButton(1)})),
      btn_backlist_mc2(add<BtnBacklistMc2>({"btn_backlist_mc2", lastRowButton(2)})) {
  // The panel is built hidden and moves into view only in `CollectMc::timeOut`.
  x = kHiddenX;
  commentTxt.limit(kLongestWorkComment).hint("感想をどうぞ（省略できます）");
  add<BtnWorkDetailMc>({"btn_work_detail_mc", lastRowButton(0)}, *this);
  // Both buttons call the same toggle: one sets the panel aside, the other, which lies left of the
  // panel, brings it back.
  add<BtnCollectChangeMc>({"btn_collect_change_mc", kAside}, *this, drawAside);
  add<BtnCollectChangeMc>({"btn_collect_change_mc", kBringBack}, *this, drawBringBack);
}

}  // namespace solvane

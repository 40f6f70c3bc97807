/*
 * Makes the items of the home screen, buttons whose frame decides how they are painted: enabled,
 * disabled or away. A press goes to `Solvane`, either directly, through the gate of
 * `GatedTopMenuItem`, or by the choice that `TopRecommendMc` makes from its last load. The items
 * keep a reference to `root`, which must outlive them.
 */
#include "shell/home/TopMenu.h"

#include "art/Panels.h"
#include "art/Pieces.h"
#include "shell/Solvane.h"
#include "shell/common/NumberUnitMc.h"

namespace solvane {

using namespace SolvaneConst;

namespace {

constexpr Rect kEmblem{10, 14, 48, 48};
constexpr Rect kTitle{66, 12, 116, 30};
constexpr Rect kNote{66, 42, 130, 22};
constexpr Rect kRecommendNote{20, 64, 300, 26};
constexpr Rect kBadge{180, 9, 32, 22};
constexpr double kBadgeDigitWidth = 9;
constexpr int kHighestBadge = 99;

void drawItem(Picture& picture, Rect box, const TopMenuItem::Words& words, bool enabled) {
  // An item without a `lockedNote`, such as `TopLvOrderMc`, turns grey when disabled but keeps its
  // usual note and gets no lock.
  const bool locked = !enabled && !words.lockedNote.empty();
  if (enabled) {
    art::drawCard(picture, box);
  } else {
    art::drawOffCard(picture, box);
  }
  art::drawTile(picture, kEmblem, words.emblem);
  // Laid over the finished tile to fade it, so it has to come after `drawTile`.
  if (!enabled) picture.rect(kEmblem, art::kOff.faded(0.55));
  picture.text(words.title, kTitle, art::kStrong.sized(18).in(enabled ? art::kInk : art::kSoft));
  picture.text(locked ? words.lockedNote : words.note, kNote, art::kNote);
  if (locked) art::drawIcon(picture, art::Icon::Lock, {box.right() - 24, box.center().y}, art::kSoft, 22);
}

void drawRecommend(Picture& picture, Rect box, int frame) {
  if (frame == TopMenuItem::Away) return;
  const bool enabled = frame == TopMenuItem::Enabled;
  const Paint ground = enabled ? Paint(art::kVermilion, Color{0x922A1F}, Paint::Direction::Diagonal) : Paint(art::kOff);
  picture.rect(box, ground, 14);
  picture.text("おすすめの一題", {20, 20, 300, 42}, art::kTitle.sized(27).in(enabled ? art::kWhite : art::kSoft));
  art::drawPiece(picture, {box.right() - 104, 12, 88, 88}, KOMA_KIND_GYOKU + art::kDefenderFrames);
}

std::string fromLevel(int level) { return "LV " + std::to_string(level) + " から"; }

}  // namespace

TopMenuItem::TopMenuItem(Seat seat, const Words& words, Action action) : Button(seat, Painter{}, std::move(action)) {
  // The painter holds its own copy of the words, since the items below pass temporaries that end
  // with the constructor call.
  setArt([words](Picture& picture, Rect area, int frame) {
    if (frame != Away) drawItem(picture, area, words, frame == Enabled);
  });
}

// The check is made at the press, not at construction. `displayFlg` starts out false, so presses
// do nothing until the first `display`.
GatedTopMenuItem::GatedTopMenuItem(Seat seat, const Words& words, Action action)
    : TopMenuItem(seat, words, [this, action = std::move(action)] {
        if (displayFlg) action();
      }) {}

// Flag and frame change together; setting one alone would make the item look open while it drops
// presses, or the reverse.
void GatedTopMenuItem::display() {
  displayFlg = true;
  show(Enabled);
}

void GatedTopMenuItem::unDisplay() {
  displayFlg = false;
  show(Disabled);
}

// `failed_` is read at the press, so one button serves both to open the work and to load the home
// screen again. The two texts share a box, which works because they are seated on different
// frames.
TopRecommendMc::TopRecommendMc(Seat seat, Solvane& root)
    : TopMenuItem(seat, drawRecommend, [this, &root] { failed_ ? root.onLogo() : root.onBtnTopRecommend(); }),
      recommendNoTxt(add<TextField>({"recommendNoTxt", kRecommendNote, {Enabled}}, art::kBody.sized(17).in(art::kWhite))
                         .affix("No.", " を解く")),
      noteTxt(add<TextField>({"noteTxt", kRecommendNote, {Disabled}}, art::kBody.in(art::kSoft))) {}

// Clears an earlier failure, so that a press no longer asks for a reload while one is under way.
void TopRecommendMc::await() {
  failed_ = false;
  noteTxt.setText("読み込み中…");
  show(Disabled);
}

void TopRecommendMc::offer(bool hasWork) {
  failed_ = false;
  // Set in both cases, but `noteTxt` is seated on the disabled frame, so it shows only when there
  // is no work.
  noteTxt.setText("おすすめは、いまはありません");
  show(hasWork ? Enabled : Disabled);
}

void TopRecommendMc::fail() {
  // A failure can arrive after the home screen has gone. Without this return, `show` would bring
  // the item back over another screen.
  if (currentFrame() == Away) return;
  failed_ = true;
  noteTxt.setText("読み込めません。押すとやり直します");
  show(Disabled);
}

TopNewWorkMc::TopNewWorkMc(Seat seat, Solvane& root)
    : TopMenuItem(seat, Words{"新", "新着作品", "最新の一題へ"}, [&root] { root.onBtnTopNewWork(); }),
      badge_mc(add({"badge_mc", kBadge, {Enabled}},
                   [](Picture& picture, Rect area, int) { art::drawChip(picture, area, art::kVermilion); })),
      unit1(badge_mc.add<art::DigitClip>({"unit1", {0, 0, kBadgeDigitWidth, kBadge.h}}, art::kChipText.sized(14),
                                         kBadgeZeroFrame)),
      unit2(badge_mc.add<art::DigitClip>({"unit2", unit1.box().moved(kBadge.w / 2 - kBadgeDigitWidth, 0)},
                                         art::kChipText.sized(14), kBadgeZeroFrame)) {}

// Shows the count right away, zero included: a count of 0 gives a badge that reads 0. `blankCount`
// is the way to show none.
void TopNewWorkMc::tellCount(int count) {
  // The badge has two digits, so 120 is shown as 99.
  if (count > kHighestBadge) count = kHighestBadge;
  // Clears the tens left from an earlier count. Going from 12 to 5 would otherwise read 15.
  blankCount();
  badge_mc.visible = true;
  unit1.showDigit(count % 10);
  if (count >= 10) unit2.showDigit(count / 10);
  // Centres the number in the 32 wide badge. With two digits the tens stand at 7 and the ones at
  // 16; a single digit stands at 11.5.
  unit1.x = (kBadge.w - (count >= 10 ? 0 : kBadgeDigitWidth)) / 2;
}

void TopNewWorkMc::blankCount() {
  badge_mc.visible = false;
  unit1.showBlank();
  unit2.showBlank();
}

TopFestivalMc::TopFestivalMc(Seat seat, Solvane& root)
    : GatedTopMenuItem(seat, {"祭", "イベント", "タイムを競う", fromLevel(LEVEL_EVENTS)},
                       [&root] { root.onBtnTopFestivalPage(); }) {}

TopAuthorMc::TopAuthorMc(Seat seat, Solvane& root)
    : TopMenuItem(seat, Words{"人", "作者一覧", "作者から探す"}, [&root] { root.onBtnTopAuthor(); }) {}

TopMakeWorkMc::TopMakeWorkMc(Seat seat, Solvane& root)
    : GatedTopMenuItem(seat, {"創", "創作", "自分で作る", fromLevel(LEVEL_CREATE)},
                       [&root] { root.onBtnTopMakeWork(); }) {}

// Leaves its note empty because `workcntTxt` fills the same box with the number of works.
TopWorkListMc::TopWorkListMc(Seat seat, Solvane& root)
    : TopMenuItem(seat, Words{"覧", "作品一覧"}, [&root] { root.onBtnTopWorkList(); }),
      workcntTxt(add<TextField>({"workcntTxt", kNote, {Enabled, Disabled}}, art::kNote).affix("全 ", " 題")) {}

TopLvOrderMc::TopLvOrderMc(Seat seat, Solvane& root)
    : GatedTopMenuItem(seat, {"級", "LV順", "やさしい順に"}, [&root] { root.onBtnTopLvOrder(); }) {}

}  // namespace solvane

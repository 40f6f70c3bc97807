/*
 * Builds the clips of the beginner's guide and paints what lies around them. The constructor puts
 * copies of other screens' parts into the page view's room, each bound to the page it shows on,
 * then adds the skip button to the focus and next buttons. Its last step hooks `onEnter` to
 * `turnTo`, so showing a frame sets the matching page. `drawTutorial` paints the header, card and
 * dots around the pages, and `drawExhibits` paints the parts of the copies that need no clip of
 * their own.
 */
#include "art/Panels.h"
#include "art/Pieces.h"
#include "browse/list/WorkUnitMc.h"
#include "shell/SolvaneConst.h"
#include "shell/help/PageView.h"
#include "shell/help/SampleRow.h"
#include "shell/help/TutorialMc.h"
#include "shell/home/Header.h"
#include "solving/result/CollectControls.h"
#include "solving/result/LevelUpMc.h"
#include "stage/TextField.h"

namespace solvane {
namespace {

using art::Icon;
using help::RowLook;
using SolvaneConst::PAGE_CNT_TUTORIAL;

// Stops at x 432, where the quit box starts, which keeps that button in view.
constexpr Rect kHeader{0, 0, kQuitBox.x, art::kHeaderBand.h};
constexpr Rect kGround{0, kHeader.h, kStageRect.w, art::kBannerBand.y - kHeader.h};
constexpr Rect kSheet{10, 58, 460, 578};
constexpr Rect kPage = kSheet.inset(16, 12);
constexpr double kBlockGap = 18;
constexpr double kDotsY = 650;
constexpr double kDotPitch = 16;
constexpr Rect kSkip{12, 665, 140, 50};
constexpr Rect kNext{164, 665, 304, 50};

// Within the room for the copies.
constexpr Rect kHeaderCopy{0, 0, kPage.w, 48};
// Four columns of 48, flush with the right edge. Column 0 is a real clip, `icon_answer_mc`;
// `drawExhibits` paints the other three.
constexpr Rect kIconCopies{kPage.w - 192, 0, 192, 48};
constexpr Rect kResult{0, 0, kPage.w, 196};
constexpr Rect kResultNumber{14, 10, 66, 34};
constexpr Rect kLevelUp{100, 48, 272, 26};
// The five stars step by this width, so they run from x 84 to 344, centred in the room.
constexpr Rect kFirstStar{84, 80, 52, 48};
constexpr Rect kComment{14, 136, kPage.w - 28, 46};
constexpr int kStars = 5;

// Leaves out frame 1, `Hidden`, so a clip seated on these frames goes away with the guide.
const Frames kOpen = Frames::from(TutorialMc::FirstPage);

void drawFocus(Picture& picture, Rect box, int) {
  picture.touchArea(box.inset(-6));
  picture.outline(box.inset(-7), art::kVermilion.faded(0.25), 12, 5);
  picture.outline(box.inset(-2), art::kVermilion, 7, 3.5);
}

// A press on the marked square counts as a press on the next button, so the reader can follow the
// page's request literally.
struct FocusMc : art::Button {
  FocusMc(Seat seat, TutorialMc& tutorial) : Button(seat, drawFocus, [&tutorial] { tutorial.onBtnNextClick(); }) {}
};

struct BtnSkipMc : art::Button {
  BtnSkipMc(Seat seat, TutorialMc& tutorial)
      : Button(seat, art::secondary("スキップ"), [&tutorial] { tutorial.onSkip(); }) {}
};

// `turnTo` shows the button on the page's own frame, which is how the label knows the last page,
// where a press ends the guide.
void drawNext(Picture& picture, Rect box, int page) {
  art::drawButton(picture, box, art::primary(page == PAGE_CNT_TUTORIAL ? "はじめる" : "次へ"));
}

void drawHeader(Picture& picture, Rect band, std::string_view title, double radius = 0) {
  picture.rect(band, art::kIndigo, radius);
  art::drawTile(picture, {8, 5, 38, 38}, "詰");
  picture.text(title, {51, 0, 270, band.h}, art::kTitle.sized(22).in(art::kWhite));
}

void drawTutorial(Picture& picture, Rect, int page) {
  if (page == TutorialMc::Hidden) return;
  // Frame 1 is `Hidden`, so there is one page fewer than there are frames, and frame 2 reads as
  // page 1.
  const int count = PAGE_CNT_TUTORIAL - 1;
  drawHeader(picture, kHeader, "はじめてガイド");
  picture.text(std::to_string(page - 1) + " / " + std::to_string(count), {kHeader.w - 90, 0, 80, kHeader.h},
               art::kBody.in(art::kWhite).right());
  art::drawBacking(picture, kGround);
  art::drawCard(picture, kSheet);
  for (int dot = 0; dot < count; ++dot) {
    const bool current = dot == page - TutorialMc::FirstPage;
    // Half of the dots lie to each side of the centre. Five dots, for example, would be offset by
    // -32, -16, 0, 16 and 32.
    picture.circle({kGround.center().x + (dot - (count - 1) / 2.0) * kDotPitch, kDotsY}, current ? 5 : 3,
                   current ? art::kVermilion : art::kSoft.faded(0.35));
  }
}

// The room's frame is the page number, so pages without an exhibit fall through both tests and get
// nothing.
void drawExhibits(Picture& picture, Rect, int page) {
  if (page == TutorialMc::HeaderPage) {
    drawHeader(picture, kHeaderCopy, "Solvane", art::kRadius);
    int column = 0;
    for (const Icon icon : {Icon::Help, Icon::Settings, Icon::Close}) {
      // The increment comes first, so the icons take columns 1 to 3 and leave column 0 to
      // `icon_answer_mc`.
      art::drawButton(picture, kIconCopies.column(++column, 4), art::headerIcon(icon));
    }
  } else if (page == TutorialMc::ResultPage) {
    art::drawWell(picture, kResult);
    picture.text("正解", {0, 6, kResult.w, 42}, art::kTitle.sized(30).in(art::kVermilion).centered());
    art::drawEntry(picture, kComment, page);
  }
}

}  // namespace

// The references are set in the order the header declares them, so `page_mc` must stay first: the
// copies go into its room. The two rows of the bookmark page are added whole, and just the part
// that is needed is kept by reference.
TutorialMc::TutorialMc(Seat seat)
    : AppClip(seat, drawTutorial),
      page_mc(add<help::PageView>({"page_mc", kPage, kOpen}, kBlockGap)),
      sample_row_mc(addSampleRow(page_mc.room_mc, 0, WorkRowPage, RowLook::Solved)),
      workidTxt(sample_row_mc.workidTxt),
      titleTxt(sample_row_mc.titleTxt),
      authorTxt(sample_row_mc.authorTxt),
      lvTxt(sample_row_mc.lvTxt),
      ansflg_mc(sample_row_mc.ansflg_mc),
      delete_flg_mc(addSampleRow(page_mc.room_mc, 0, BookmarkPage, RowLook::Bookmarked).delete_flg_mc),
      btn_delete_yes_no_mc(addSampleRow(page_mc.room_mc, 1, BookmarkPage, RowLook::BeingRemoved).btn_delete_yes_no_mc),
      icon_answer_mc(page_mc.room_mc.add<art::Button>({"icon_answer_mc", kIconCopies.column(0, 4), {HeaderPage}},
                                                      art::headerIcon(Icon::Search), nullptr)),
      workIdTxt(
          page_mc.room_mc.add<TextField>({"workIdTxt", kResultNumber, {ResultPage}}, art::kNote, "18").affix("No.")),
      levelUpMc(page_mc.room_mc.add<LevelUpMc>({"levelUpMc", kLevelUp, {ResultPage}})),
      star(page_mc.room_mc.addNumbered<EstimateStrMc>(kStars, {"star", kFirstStar, {ResultPage}}, {kFirstStar.w, 0},
                                                      *this)),
      commentTxt(page_mc.room_mc.add<TextField>({"commentTxt", kComment.inset(12, 0), {ResultPage}}, art::kBody,
                                                "金捨てが気持ちいい一題でした！")),
      focus_mc(add<FocusMc>({"focus_mc", {}, kOpen}, *this)),
      btn_tutorial_next_mc(add({"btn_tutorial_next_mc", kNext, kOpen}, drawNext)) {
  page_mc.room_mc.setArt(drawExhibits);
  // Nothing refers to this row later, so no member holds it. It lies below the solved one on the
  // same page.
  addSampleRow(page_mc.room_mc, 1, WorkRowPage, RowLook::Locked);
  add<BtnSkipMc>({"btn_skip_mc", kSkip, kOpen}, *this);
  btn_tutorial_next_mc.dimsWhileHeld = true;
  levelUpMc.show(LevelUpMc::LevelUp);
  setLastFrame(PAGE_CNT_TUTORIAL);
  onEnter([this](int shownFrame) { turnTo(shownFrame); });
}

}  // namespace solvane

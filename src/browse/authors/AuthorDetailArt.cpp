/*
 * Lays out and draws the author popup and builds its children. The constructor seats the text
 * fields, the bookmark toggle and the buttons over what drawPopup paints, and both take their
 * places from the same rectangles, so a figure stays in its well when kFigures moves. The frame
 * decides what is painted: nothing on Hidden, otherwise the full panel, with a note in place of
 * the introduction on kNoIntroduction.
 */
#include <array>

#include "art/Panels.h"
#include "browse/authors/AuthorDetailMc.h"
#include "shell/common/Buttons.h"

namespace solvane {
namespace {

/// Covers the rows of the author list, or the card of the work detail, and cuts none of their text.
constexpr Rect kPanel{12, 142, 456, 548};
constexpr Rect kName{62, 142, 356, art::kPanelTitleHeight};
constexpr Rect kFigures{28, 200, 424, 70};
constexpr Rect kIntroHeading{28, 282, 424, 28};
constexpr Rect kIntroduction{28, 314, 424, 240};
constexpr Rect kBookmark{28, 570, 424, 48};
constexpr Rect kWorks{28, 626, 424, 48};
constexpr std::array kFigureLabels{"作者No.", "作品数", "ブックマーク数"};

// Takes in kNoIntroduction as well as Shown, so the name, figures and buttons stay when an author
// has no introduction; authorCommentTxt alone is limited to Shown.
const Frames kOpen = Frames::from(Screen::Shown);

constexpr Rect figureWell(int index) { return kFigures.column(index, kFigureLabels.size(), 8); }
// In a well 70 high the label takes 6 to 28. The inset of 18, moved down by 11, puts the figure at
// 29 to 63, just below it.
constexpr Rect figureBox(int index) { return figureWell(index).inset(6, 18).moved(0, 11); }

struct BtnDetailAuthorWorkMc : art::Button {
  BtnDetailAuthorWorkMc(Seat seat, AuthorDetailMc& popup)
      : Button(seat, art::primary("この作者の作品を見る", art::Icon::List), [&popup] { popup.onDetailAuthorWork(); }) {}
};

void drawPopup(Picture& picture, Rect, int frame) {
  if (frame == Screen::Hidden) return;
  art::drawScrim(picture);
  art::drawPanel(picture, kPanel);
  for (int i = 0; i < std::ssize(kFigureLabels); ++i) {
    const Rect well = figureWell(i);
    art::drawWell(picture, well);
    picture.text(kFigureLabels[i], {well.x, well.y + 6, well.w, 22}, art::kCaption.centered());
  }
  art::drawHeading(picture, kIntroHeading, "自己紹介");
  art::drawWell(picture, kIntroduction);
  if (frame == AuthorDetailMc::kNoIntroduction) {
    picture.text("自己紹介はまだありません", kIntroduction, art::kNote.centered());
  }
}

}  // namespace

AuthorDetailMc::AuthorDetailMc(Seat seat)
    : Popup(seat, drawPopup),
      nameTxt(add<TextField>({"nameTxt", kName, kOpen}, art::kTitle.centered().shrunk())),
      authorcodeTxt(add<TextField>({"authorcodeTxt", figureBox(0), kOpen}, art::kFigure)),
      workcntTxt(add<TextField>({"workcntTxt", figureBox(1), kOpen}, art::kFigure)),
      bcntTxt(add<TextField>({"bcntTxt", figureBox(2), kOpen}, art::kFigure)),
      authorCommentTxt(
          add<ScrollText>({"authorCommentTxt", kIntroduction.inset(12, 8), {Shown}}, art::kBody.wrapped())),
      btn_db_author_mc(add<BtnDetailBookmarkAuthorMc>({"btn_db_author_mc", kBookmark, kOpen}, *this)) {
  add<BtnDetailAuthorWorkMc>({"btn_detail_author_work_mc", kWorks, kOpen}, *this);
  add<BtnCloseMc>({"btn_close_mc", art::closeBoxOf(kPanel), kOpen}, *this);
}

}  // namespace solvane

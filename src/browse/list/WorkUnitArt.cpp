/*
 * Builds one row of the work list and paints it together with its answer mark, its delete mark and
 * the question that confirms a deletion. The constructors only wire each control to a handler on
 * the row or on the question; the handlers themselves are kept apart from the drawing. The
 * painters pick what to draw from the clip's current frame. Widths and the title's colour are not
 * frame art, so `dress` has to set them again when a row is given another work.
 */
#include "art/Panels.h"
#include "browse/list/WorkUnitMc.h"
#include "browse/panel/ListArt.h"

namespace solvane {
namespace {

constexpr Rect kNumber{6, 0, 58, 65};
constexpr Rect kTitle{70, 7, 260, 28};
constexpr Rect kAuthor{70, 35, 260, 22};
constexpr Rect kLevel{336, 21, 54, 23};
constexpr Rect kMark{394, 0, 58, 65};
constexpr double kMarkRadius = 17.5;
/// In the bookmark list the delete mark takes this much from the texts.
constexpr double kDeleteWidth = 48;
// Spans x 286 to 334, which ends 2 before the level chip at 336. The narrowed texts stop at 70 +
// 260 - 48 = 282, so they stay clear of it.
constexpr Rect kDelete{kLevel.x - kDeleteWidth - 2, 0, kDeleteWidth, 65};

constexpr Rect kQuestion{16, 0, 240, 65};
constexpr Rect kAnswers{262, 10.5, 184, 44};

constexpr TextStyle kNumberStyle = art::kStrong.sized(18).in(art::kSoft).centered().shrunk();

// The Empty frame matches neither branch, so a row without a work paints nothing.
void drawRow(Picture& picture, Rect box, int frame) {
  if (frame == WorkUnitMc::Open) {
    art::drawCard(picture, box);
    art::drawChip(picture, kLevel);
  } else if (frame == WorkUnitMc::Locked) {
    art::drawOffCard(picture, box);
    art::drawChip(picture, kLevel, art::kSoft);
    art::drawIcon(picture, art::Icon::Lock, kMark.center(), art::kSoft, 22);
  }
}

void drawAnswerMark(Picture& picture, Rect box, int frame) {
  // The whole 58 by 65 box takes the press, although the stamp is only 35 across.
  picture.touchArea(box);
  if (frame == AnswerFlgMc::Answered) return art::drawStamp(picture, box.center(), kMarkRadius, "済");
  art::drawStamp(picture, box.center(), kMarkRadius, "i", art::kSoft);
}

void drawDeleteMark(Picture& picture, Rect box) { art::drawButton(picture, box, art::bare(art::Icon::Trash)); }

void drawQuestion(Picture& picture, Rect box) {
  drawQuestionCard(picture, box);
  picture.text("ブックマークを外しますか？", kQuestion, art::kBody.heavy());
}

struct BtnDeleteYesMc : art::Button {
  BtnDeleteYesMc(Seat seat, BtnDeleteYesNoMc& holder)
      : Button(seat, art::primary("はい"), [&holder] { holder.onBtnYesClick(); }) {}
};

struct BtnDeleteNoMc : art::Button {
  BtnDeleteNoMc(Seat seat, BtnDeleteYesNoMc& holder)
      : Button(seat, art::secondary("いいえ"), [&holder] { holder.onBtnNoClick(); }) {}
};

}  // namespace

AnswerFlgMc::AnswerFlgMc(Seat seat, WorkUnitMc& row)
    : Button(seat, drawAnswerMark, [&row] { row.onAnswerFlgClick(); }) {}

DeleteFlgMc::DeleteFlgMc(Seat seat, WorkUnitMc& row)
    : Button(seat, art::onFrames({Screen::Shown}, drawDeleteMark), [&row] { row.onBtnDeleteUnit(); }) {}

BtnDeleteYesNoMc::BtnDeleteYesNoMc(Seat seat, WorkUnitMc& row)
    : Popup(seat, art::onFrames({Shown}, drawQuestion)),
      btn_delete_no_mc(add<BtnDeleteNoMc>({"btn_delete_no_mc", kAnswers.column(0, 2, 8), {Shown}}, *this)),
      btn_delete_yes_mc(add<BtnDeleteYesMc>({"btn_delete_yes_mc", kAnswers.column(1, 2, 8), {Shown}}, *this)),
      row_(row) {}

WorkUnitMc::WorkUnitMc(Seat seat)
    : AppClip(seat, drawRow),
      workidTxt(add<TextField>({"workidTxt", kNumber}, kNumberStyle)),
      titleTxt(add<TextField>({"titleTxt", kTitle}, art::kStrong)),
      authorTxt(add<TextField>({"authorTxt", kAuthor}, art::kNote)),
      lvTxt(add<TextField>({"lvTxt", kLevel}, art::kChipText).affix("LV ")),
      ansflg_mc(add<AnswerFlgMc>({"ansflg_mc", kMark, {Open}}, *this)),
      delete_flg_mc(add<DeleteFlgMc>({"delete_flg_mc", kDelete}, *this)),
      btn_delete_yes_no_mc(add<BtnDeleteYesNoMc>({"btn_delete_yes_no_mc", box()}, *this)) {
  // A row stays empty until `tell` gives it a work.
  show(Empty);
  onPress([this] { onBtnClick(); });
}

// Reads `answerable` and the list's condition, so both must be settled first. Texts are 212 wide
// in the bookmark list and 260 elsewhere.
void WorkUnitMc::dress() {
  const double width = kTitle.w - (isBookmark() ? kDeleteWidth : 0);
  titleTxt.resize(width, kTitle.h);
  authorTxt.resize(width, kAuthor.h);
  titleTxt.setStyle(art::kStrong.in(answerable ? art::kInk : art::kSoft));
}

}  // namespace solvane

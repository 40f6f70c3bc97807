/*
 * Builds one comment row with a block button and a question that takes up the whole row. btn_bl_mc
 * opens the question by putting yesno_mc on Asking; one answer hands the row's work, comment and
 * id to the root, the other sets Closed again. The row's frame and the question's are separate, so
 * each has to be reset by itself.
 */
#include "browse/comments/CommentPageUnitMc.h"

#include "art/Panels.h"
#include "browse/panel/ListArt.h"
#include "shell/Solvane.h"

namespace solvane {
namespace {

constexpr Rect kComment{12, 5, 384, 44};
constexpr Rect kBlock{398, 0, 56, 53};
constexpr Rect kQuestion{14, 0, 232, 53};
// Split in two with a gap of 6, each answer is (202 - 6) / 2 = 98 wide. The right one runs from
// 352 to 450 and so meets the block button, which spans 398 to 454.
constexpr Rect kAnswers{248, 4.5, 202, 44};

void drawBlockButton(Picture& picture, Rect box, int) {
  picture.touchArea(box);
  art::drawIcon(picture, art::Icon::Block, {box.w / 2, 19}, art::kSoft, 18);
  picture.text("NG", {0, 29, box.w, 18}, art::kCaption.centered());
}

void drawQuestion(Picture& picture, Rect box) {
  drawQuestionCard(picture, box);
  picture.text("この人のコメントを、\rすべて非表示にしますか？", kQuestion, art::kBody.sized(15).middle().spaced(1.35));
}

// Does not close the question; unDisplay does that when the row is filled anew after the block.
struct BtnNgSetMc : art::Button {
  BtnNgSetMc(Seat seat, CommentPageUnitMc& row)
      : Button(seat, art::primary("ブロック"),
               [&row] { row.root().onBtnNgSet(row.workId, row.comment, row.commentId); }) {}
};

struct BtnCancel : art::Button {
  BtnCancel(Seat seat, BtnBlMc& opener) : Button(seat, art::secondary("やめる"), [&opener] { opener.onBtnCancel(); }) {}
};

}  // namespace

BtnBlMc::BtnBlMc(Seat seat, CommentPageUnitMc& row)
    : Button(seat, drawBlockButton, [&row] { row.yesno_mc.show(CommentPageUnitMc::Asking); }), row_(row) {}

void BtnBlMc::onBtnCancel() { row_.yesno_mc.show(CommentPageUnitMc::Closed); }

CommentPageUnitMc::CommentPageUnitMc(Seat seat)
    : AppClip(seat, art::onFrames({Filled}, art::drawCard)),
      btn_bl_mc(add<BtnBlMc>({"btn_bl_mc", kBlock, {Filled}}, *this)),
      commentTxt(add<ScrollText>({"commentTxt", kComment, {Filled}}, art::kBody.sized(15).middle().spaced(1.45))),
      yesno_mc(add({"yesno_mc", box()}, art::onFrames({Asking}, drawQuestion))) {
  // A double tap on the block button must land on the way out, not on the block.
  yesno_mc.add<BtnNgSetMc>({"btn_ng_set_mc", kAnswers.column(0, 2, 6), {Asking}}, *this);
  yesno_mc.add<BtnCancel>({"btn_cancel_mc", kAnswers.column(1, 2, 6), {Asking}}, btn_bl_mc);
  show(Empty);
}

// Leaves the question's frame alone, so a row already in use needs unDisplay first, as tellRow
// does.
void CommentPageUnitMc::display(int work, std::string text, int id) {
  displayFlg = true;
  show(Filled);
  workId = work;
  comment = std::move(text);
  commentId = id;
  // Reads the member, since `text` has been moved from.
  commentTxt.setText(comment);
}

void CommentPageUnitMc::unDisplay() {
  yesno_mc.show(Closed);
  commentTxt.setText("");
  displayFlg = false;
  show(Empty);
}

}  // namespace solvane

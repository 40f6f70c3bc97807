/*
 * Lays out and draws the work detail: its card, figures, preview board and buttons. The constants
 * give positions in the detail's own coordinates, and fromStage() converts those that are known in
 * stage coordinates. The constructor builds the child clips and keeps references to those that are
 * filled or switched later. Buttons hold a reference to the detail and call its methods when
 * pressed. The detail starts off the stage with an empty position, and displayWithTitle() brings
 * it into view.
 */
#include "art/Boards.h"
#include "art/Panels.h"
#include "browse/comments/CommentPageListMc.h"
#include "browse/detail/KomaAllForDetailMc.h"
#include "browse/detail/WorkDetailMc.h"
#include "browse/ranking/WorkRankings.h"
#include "browse/tags/DetailTagWindowMc.h"
#include "shell/Solvane.h"
#include "shell/board/BoardDesign.h"
#include "shell/board/PieceSet.h"
#include "shell/common/Buttons.h"

namespace solvane {
namespace {

using art::Icon;

// The detail is moved to (WORKDETAIL_X, WORKDETAIL_Y) when shown, so a box at that stage point
// comes out at 0, 0 here. A change to those constants keeps the converted boxes in place on the
// stage.
constexpr Rect fromStage(Rect box) { return box.moved(-SolvaneConst::WORKDETAIL_X, -SolvaneConst::WORKDETAIL_Y); }

/// Its panels draw in stage coordinates.
constexpr Rect kWholeStage = fromStage(kStageRect);
// Reaches from -8 to 448 across and from -4 to 544 down, so it surrounds the boxes below with a
// margin.
constexpr Rect kCard{-8, -4, 456, 548};
constexpr Rect kTitle{6, 2, 392, 34};
constexpr Rect kNumber{6, 38, 76, 23};
constexpr Rect kLevel{86, 38, 54, 23};
constexpr Rect kPlies{150, 38, 80, 23};
constexpr Rect kUpdated{236, 38, 200, 23};
constexpr Rect kAuthor{4, 67, 298, 44};
// This box and the next are relative to the author's button, not to the detail. The name ends at
// 234, where the code begins, and the code ends at 288 of the button's 298.
constexpr Rect kAuthorName{52, 0, 182, 44};
constexpr Rect kAuthorCode{234, 0, 54, 44};
constexpr Rect kOwnTime{316, 67, 124, 44};
/// The small pieces would be hard to read under their counts.
constexpr Rect kCountsOffset{4, 7, 0, 0};
constexpr Rect kActions{4, 480, 436, 54};

// The order must match the line numbers passed to figure() in the constructor, where 0 is the
// experience and 4 the bookmarks.
constexpr const char* kFigureLabels[] = {"経験値", "解答数", "平均", "評価", "ブックマーク"};
constexpr TextStyle kFigureStyle = art::kBody.heavy().right().shrunk();

// The five lines run from y 116 to 231, just above the first side button at 236.
constexpr Rect figureLine(int line) { return {320, 116.0 + 23 * line, 118, 23}; }
// The value's box ends where its line ends, at 438. The usual width of 74 starts it at 364, and
// the bookmark line asks for 38, starting at 400, to leave its longer label 80.
constexpr Rect figure(int line, double width = 74) {
  return {figureLine(line).right() - width, figureLine(line).y, width, figureLine(line).h};
}
// Buttons 44 high at steps of 47.5 leave gaps of 3.5. Place 4 runs from y 426 to 470, clear of the
// action row at 480.
constexpr Rect sideButton(int place) { return {318, 236.0 + 47.5 * place, 122, 44}; }

void drawDetail(Picture& picture, Rect, int) {
  art::drawBacking(picture, fromStage(art::kScreenBand));
  art::drawTitleBand(picture, fromStage(art::kTitleBand));
  picture.text("作品の詳細", fromStage(art::kTitleText), art::kTitle.centered());
  art::drawPanel(picture, kCard);
  art::drawChip(picture, kLevel);
  int line = 0;
  for (const char* label : kFigureLabels) picture.text(label, figureLine(line++), art::kCaption);
}

// The frame number serves as the board design, so tellPreview() changes the design by showing
// another frame.
void drawPreviewBoard(Picture& picture, Rect, int design) {
  art::drawBoard(picture, kDetailLayout.squares(), design);
  art::drawHandTray(picture, kDetailLayout.handRow(false).inset(0, -3), design);
}

void drawOwnTime(Picture& picture, Rect box, int) {
  art::drawWell(picture, box);
  // The caption takes y 2 to 20 of the box, and the time field added in the constructor starts at
  // 19.
  picture.text("あなたの記録", {0, 2, box.w, 18}, art::kCaption.centered());
}

void drawAuthorButton(Picture& picture, Rect box, int) {
  art::drawButton(picture, box, art::secondary(""));
  picture.text("作者", {14, 0, 36, box.h}, art::kCaption);
}

void drawDescriptionButton(Picture& picture, Rect box, int frame) {
  // tellParticulars() picks the frame, and either description is enough for the filled look.
  const bool any = frame == WorkDetailMc::HasDescription;
  art::drawButton(picture, box, any ? art::filled("解説あり") : art::secondary("解説"));
}

struct BtnToAuthorMc : art::Button {
  BtnToAuthorMc(Seat seat, WorkDetailMc& detail) : Button(seat, drawAuthorButton, [&detail] { detail.onToAuthor(); }) {}
};

struct BtnDescriptionMc : art::Button {
  BtnDescriptionMc(Seat seat, WorkDetailMc& detail)
      : Button(seat, drawDescriptionButton, [&detail] { detail.onDescription(); }) {}
};

struct BtnCommentviewMc : art::Button {
  BtnCommentviewMc(Seat seat, WorkDetailMc& detail)
      : Button(seat, art::secondary("コメント"), [&detail] { detail.onCommenview(); }) {}
};

struct BtnClearRankingMc : art::Button {
  BtnClearRankingMc(Seat seat, WorkDetailMc& detail)
      : Button(seat, art::secondary("クリア順位"), [&detail] { detail.onClearrank(); }) {}
};

struct BtnTimeRankingMc : art::Button {
  BtnTimeRankingMc(Seat seat, WorkDetailMc& detail)
      : Button(seat, art::secondary("タイム順位"), [&detail] { detail.onTimerank(); }) {}
};

struct BtnTagMc : art::Button {
  BtnTagMc(Seat seat, WorkDetailMc& detail) : Button(seat, art::secondary("タグ"), [&detail] { detail.onTag(); }) {}
};

struct BtnPlayMc : art::Button {
  // The work number is read at the press, not when the button is built, so one button serves every
  // work the detail shows.
  BtnPlayMc(Seat seat, WorkDetailMc& detail)
      : Button(seat, art::primary("解く"), [&detail] { detail.root().onBtnPlayFromDetail(detail.workId); }) {}
};

struct WorkPlayMc : art::Button {
  WorkPlayMc(Seat seat, WorkDetailMc& detail)
      : Button(seat, art::secondary("解答を再生", Icon::Play), [&detail] { detail.onWorkPlay(); }) {}
};

struct BtnDetailBookmarkMc : art::Button {
  BtnDetailBookmarkMc(Seat seat, WorkDetailMc& detail)
      : Button(seat, art::secondary("ブックマーク", Icon::Bookmark), [&detail] { detail.onDetailBookmark(); }) {}
};

// The holder gets no box of its own, and the buttons are placed with the same constants as the
// detail's other children. Place 0 of the side column is left to the description button, which the
// constructor adds to the detail directly because its look changes with the work.
Clip& addButtons(WorkDetailMc& detail) {
  Clip& holder = detail.add({"buttons_mc"});
  holder.add<BtnCommentviewMc>({"btn_commentview_mc", sideButton(1)}, detail);
  holder.add<BtnClearRankingMc>({"btn_clear_ranking_mc", sideButton(2)}, detail);
  holder.add<BtnTimeRankingMc>({"btn_time_ranking_mc", sideButton(3)}, detail);
  holder.add<BtnTagMc>({"btn_tag_mc", sideButton(4)}, detail);
  holder.add<BtnPlayMc>({"btn_play_mc", kActions.column(0, 3, 8)}, detail);
  holder.add<WorkPlayMc>({"work_play_mc", kActions.column(1, 3, 8)}, detail);
  holder.add<BtnDetailBookmarkMc>({"btn_detail_bookmark_mc", kActions.column(2, 3, 8)}, detail);
  holder.add<BtnCloseMc>({"btn_close_mc", art::closeBoxOf(kCard)}, detail);
  return holder;
}

}  // namespace

// Members are initialised in the order the class declares them, not in the order written here. The
// author's button and me_rank_mc must therefore be declared before the text fields that are added
// to them. The buttons and pieces receive the detail while it is still being built, so their
// constructors may store the reference but must not use members that come later.
WorkDetailMc::WorkDetailMc(Seat seat)
    : AppClip(seat, drawDetail),
      titleTxt(add<TextField>({"titleTxt", kTitle}, art::kTitle.shrunk())),
      workIdTxt(add<TextField>({"workIdTxt", kNumber}, art::kNote.shrunk()).affix("No.")),
      levelTxt(add<TextField>({"levelTxt", kLevel}, art::kChipText).affix("LV ")),
      progressTxt(add<TextField>({"progressTxt", kPlies}, art::kNote.shrunk()).affix("", "手詰")),
      updateTxt(add<TextField>({"updateTxt", kUpdated}, art::kNote.right().shrunk()).affix("更新 ")),
      experienceTxt(add<TextField>({"experienceTxt", figure(0)}, kFigureStyle)),
      answercntTxt(add<TextField>({"answercntTxt", figure(1)}, kFigureStyle)),
      avgsecondTxt(add<TextField>({"avgsecondTxt", figure(2)}, kFigureStyle)),
      estimateTxt(add<TextField>({"estimateTxt", figure(3)}, kFigureStyle)),
      bookmarkTxt(add<TextField>({"bookmarkTxt", figure(4, 38)}, kFigureStyle)),
      btn_to_author_mc(add<BtnToAuthorMc>({"btn_to_author_mc", kAuthor}, *this)),
      authornameTxt(
          btn_to_author_mc.add<TextField>({"authornameTxt", kAuthorName}, art::kBody.heavy().in(art::kIndigo))),
      authorcodeTxt(
          btn_to_author_mc.add<TextField>({"authorcodeTxt", kAuthorCode}, art::kCaption.right().shrunk()).affix("No.")),
      me_rank_mc(add({"me_rank_mc", kOwnTime}, drawOwnTime)),
      mesecondTxt(me_rank_mc.add<TextField>({"mesecondTxt", {4, 19, kOwnTime.w - 8, 23}},
                                            art::kStrong.in(art::kVermilion).centered().shrunk())),
      shogiban_for_detail_mc(add<BoardArt>({"shogiban_for_detail_mc"}, drawPreviewBoard)),
      kda(addPieces<KomaAllForDetailMc>(*this, "kda", {}, *this)),
      hand_counts_mc(add<HandCounts>({"hand_counts_mc", kCountsOffset}, kDetailLayout)),
      btn_descrption_mc(add<BtnDescriptionMc>({"btn_descrption_mc", sideButton(0)}, *this)),
      buttons_mc(addButtons(*this)),
      comment_page_list_mc(add<CommentPageListMc>({"comment_page_list_mc", kWholeStage})),
      clearranking_page_list_mc(add<ClearRankingPageListMc>({"clearranking_page_list_mc", kWholeStage})),
      timeranking_page_list_mc(add<TimeRankingPageListMc>({"timeranking_page_list_mc", kWholeStage})),
      detail_tag_window_mc(add<DetailTagWindowMc>({"detail_tag_window_mc", kWholeStage})) {
  x = kHiddenX;
  // Pieces that were never placed wait off to the right, which from here would be on the stage.
  setDefaultKoma({});
}

}  // namespace solvane

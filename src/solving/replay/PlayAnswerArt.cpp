/*
 * Builds and draws the replay screen: its background, board, pieces, step buttons and comment
 * window. The buttons hold no state and only call the handlers of `PlayAnswerMc`, which decides
 * what is shown and which buttons are enabled. Places are written in stage coordinates and
 * converted, since the whole screen is set lower than the stage's origin.
 */
#include "art/Panels.h"
#include "shell/board/BoardDesign.h"
#include "shell/board/PieceSet.h"
#include "shell/common/Buttons.h"
#include "solving/replay/PlayAnswerMc.h"
#include "solving/replay/ReplayPieces.h"
#include "solving/replay/WindowPlayCommentMc.h"

namespace solvane {
namespace {

using art::Icon;

/// Puts the board just below the title band, which leaves the step buttons the place of the news line.
constexpr double kOriginY = 60;

// Cancels the screen's own offset: the heading at stage y 86 becomes 26 here, and the screen's y
// of 60 brings it back to 86. A place left unconverted would appear 60 too low.
constexpr Rect fromStage(Rect box) { return box.moved(0, -kOriginY); }

constexpr Rect kHeading = fromStage({52, 86, 112, 48});
constexpr Rect kStep = fromStage({164, 86, 190, 48});
constexpr Rect kComment = fromStage({364, 88, 112, 44});
constexpr Rect kSteps = fromStage({7, 683, 470, 40});

// Places run from 0 to 3, in the order first, back, next, last.
constexpr Rect stepButton(int place) { return kSteps.column(place, 4, 6); }

void drawReplay(Picture& picture, Rect) {
  art::drawBacking(picture, fromStage(art::kModalArea));
  art::drawTitleBand(picture, fromStage(art::kTitleBand));
  picture.text("解答の再生", kHeading, art::kTitle.shrunk());
}

// The board clip's frame number is the design code, which `displayByWork` passes to `show`. One
// hand tray is drawn, in line with `tellMochigoma`, which reports only `sentePos`.
void drawReplayBoard(Picture& picture, Rect, int design) {
  art::drawBoard(picture, kReplayLayout.squares(), design, art::RankNames::InEdgeSquares);
  art::drawHandTray(picture, kReplayLayout.handRow(false), design);
}

struct BtnPlayFirstMc : art::Button {
  BtnPlayFirstMc(Seat seat, PlayAnswerMc& replay)
      : Button(seat, art::secondary("最初", Icon::First), [&replay] { replay.onPlayFirst(); }) {}
};

struct BtnPlayLastMc : art::Button {
  BtnPlayLastMc(Seat seat, PlayAnswerMc& replay)
      : Button(seat, art::secondary("最後", Icon::Last), [&replay] { replay.onPlayLast(); }) {}
};

struct BtnPlayBackPageMc : art::Button {
  BtnPlayBackPageMc(Seat seat, PlayAnswerMc& replay)
      : Button(seat, art::bare(Icon::Back), [&replay] { replay.onPlayBackPage(); }) {}
};

struct BtnPlayCommentMc : art::Button {
  BtnPlayCommentMc(Seat seat, PlayAnswerMc& replay)
      : Button(seat, art::bare(Icon::Comment, "コメント"), [&replay] { replay.onPlayComment(); }) {}
};

}  // namespace

// Members are initialized in the order the class declares them, whatever the order here. Each
// child is bound to the `Shown` frame, and the pieces and buttons receive this screen by
// reference, to call it later and not while it is being built.
PlayAnswerMc::PlayAnswerMc(Seat seat)
    : Screen(seat, art::onFrames({Shown}, drawReplay)),
      shogiban_mc(add<BoardArt>({"shogiban_mc", {}, {Shown}}, drawReplayBoard)),
      selection_mc(add<SelectionPlayMc>({"selection_mc", {}, {Shown}})),
      ks(addPieces<KomaAllForPlayMc>(*this, "ks", {Shown}, *this)),
      hand_counts_mc(add<HandCounts>({"hand_counts_mc", {}, {Shown}}, kReplayLayout)),
      stepTxt(add<TextField>({"stepTxt", kStep, {Shown}}, art::kBody.in(art::kSoft).centered().shrunk())),
      play_first(add<BtnPlayFirstMc>({"play_first", stepButton(0), {Shown}}, *this)),
      play_back(add<BtnPlayBackMc>({"play_back", stepButton(1), {Shown}}, *this)),
      play_next(add<BtnPlayNextMc>({"play_next", stepButton(2), {Shown}}, *this, art::primary("進む", Icon::Next))),
      play_last(add<BtnPlayLastMc>({"play_last", stepButton(3), {Shown}}, *this)),
      btn_play_back_page_mc(
          add<BtnPlayBackPageMc>({"btn_play_back_page_mc", fromStage(art::kTitleLeftButton), {Shown}}, *this)),
      btn_play_comment_mc(add<BtnPlayCommentMc>({"btn_play_comment_mc", kComment, {Shown}}, *this)),
      window_play_comment_mc(add<WindowPlayCommentMc>({"window_play_comment_mc", fromStage(kStageRect), {Shown}})) {
  y = kOriginY;
  // Needs both the board and `ks`, so it stays in the body, after all members exist.
  addEdgeRankNames(shogiban_mc, kReplayLayout.squares(), occupancyOf(ks));
}

}  // namespace solvane

/*
 * Draws a fixed four-step guide as the popup's single frame, row by row from a table of texts, and
 * adds one button that closes it.
 */
#include "create/list/CreateTutorialMc.h"

#include "art/Panels.h"
#include "shell/common/Buttons.h"

namespace solvane {
namespace {

constexpr Rect kPanel{24, 160, 432, 492};
// Four steps take 4 * 90 = 360 units. The first row starts at 166 plus the title height and the
// closing button at 586, so a fifth step would run into the button.
constexpr double kStepPitch = 90;

struct Step {
  const char* numeral;
  const char* title;
  const char* advice;
};

constexpr Step kSteps[]{
    {"一", "局面を作る", "「新規作成」で駒を選び、マスに置きます。\r盤の駒を押すと、攻方・玉方と成を選べます。"},
    {"二", "作意手順を登録する", "一覧から作品を開き、詰みまでの手順を攻方・玉方の両方とも指して登録します。"},
    {"三", "確かめる", "詰むか、余詰や同一作がないかを、コインを使って調べられます。"},
    {"四", "投稿する", "題名とコメントを付けて投稿します。入選すると、作品一覧に載ります。"},
};

void drawTutorial(Picture& picture, Rect) {
  art::drawScrim(picture);
  art::drawPanel(picture, kPanel, "詰将棋を作ってみましょう");
  double top = kPanel.y + art::kPanelTitleHeight + 6;
  for (const Step& step : kSteps) {
    art::drawStamp(picture, {62, top + 22}, 18, step.numeral);
    picture.text(step.title, {94, top, 344, 28}, art::kStrong);
    picture.text(step.advice, {94, top + 28, 344, 56}, art::kNote.wrapped());
    top += kStepPitch;
  }
}

}  // namespace

CreateTutorialMc::CreateTutorialMc(Seat seat) : Popup(seat, art::onFrames({Shown}, drawTutorial)) {
  add<BtnCloseMc>({"btn_close_mc", {140, 586, 200, 48}, {Shown}}, *this, art::primary("はじめる"));
}

}  // namespace solvane

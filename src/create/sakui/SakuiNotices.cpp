/*
 * Holds the wording of the notices that stop a line from being finished, and the two-page hint for
 * first use. `SakuiMc::objection` picks the notice. Two of them just send the creator back to the
 * line, while the third can go on to register it. The hint uses its frame as its page number.
 */
#include "create/sakui/SakuiNotices.h"

#include "art/Panels.h"
#include "create/sakui/SakuiMc.h"
#include "shell/SolvaneUtil.h"

namespace solvane {
namespace {

// The panel runs from y 250 to 530, the text ends at 452 and the button takes 464 to 512, so
// longer text has little room.
constexpr Rect kHintPanel{28, 250, 424, 280};
constexpr Rect kHintText{40, 302, 400, 150};
constexpr Rect kHintButton{140, 464, 200, 48};

constexpr auto kHintOnPlaying =
    "作意手順とは、作者が考えた正解の手順です。\r攻方と玉方の手を、詰みまで交互に指します。\r\r"
    "攻方は王手を続け、玉方はいちばん長く逃げます。\r「戻る」で手を戻して、指し直すこともできます。";
constexpr auto kHintOnRegistering =
    "詰みまで指したら、「メニュー」から登録します。\r登録されるのは、盤に表示している手までです。\r\r"
    "メニューの「王手一覧」では、ほかの王手でも\r詰んでしまわないか（余詰）を調べられます。";

void drawHint(Picture& picture, Rect, int frame) {
  if (frame == Screen::Hidden) return;
  // Any other visible frame is drawn as the second page.
  const bool first = frame == Screen::Shown;
  art::drawScrim(picture);
  art::drawPanel(picture, kHintPanel, first ? "作意手順を入力する（1/2）" : "作意手順を登録する（2/2）");
  picture.text(first ? kHintOnPlaying : kHintOnRegistering, kHintText, art::kBody.centered().middle());
}

}  // namespace

ConfirmTebanMc::ConfirmTebanMc(Seat seat)
    : ConfirmDialog(seat, {.title = "手順が終わっていません",
                           .message = "作意手順は攻方の手で終わります。\r詰みになる手まで指してください。",
                           .yes = "続きを指す",
                           .no = "閉じる"}) {}

ConfirmKomaamariMc::ConfirmKomaamariMc(Seat seat)
    : ConfirmDialog(seat, {.title = "持駒が余っています",
                           .message = "詰将棋では、攻方の持駒を使い切ります。\r手順か局面を見直してください。",
                           .yes = "見直す",
                           .no = "閉じる"}) {}

ConfirmNotCheckmateMc::ConfirmNotCheckmateMc(Seat seat, SakuiMc& screen)
    : ConfirmDialog(
          seat, {.title = "まだ詰んでいないようです",
                 .message = "玉方に指せる手が残っています。\r残りが無駄合だけなら、\rこのまま完成として登録できます。",
                 .yes = "続きを指す",
                 .no = "このまま登録する"}),
      screen_(screen) {}

void ConfirmNotCheckmateMc::onNo() {
  unDisplay();
  // Sends the line that `onSakuiFinish` took before this notice opened.
  screen_.registSakui(SolvaneConst::FLG_ON);
}

SakuiTutorialMc::SakuiTutorialMc(Seat seat) : Popup(seat, drawHint) {
  auto& ok = add<BtnOkMc>({"btn_ok_mc", kHintButton, Frames::from(Shown)}, *this);
  onEnter([&ok](int frame) { ok.setLook(art::primary(frame == kSecondPage ? "はじめる" : "次へ")); });
}

void SakuiTutorialMc::onYes() {
  // The first press turns the page and returns; the next one stores the flag and closes the hint.
  if (currentFrame() == Shown) return show(kSecondPage);
  SolvaneUtil::setSakuiTutorialFlg(store(), SolvaneConst::FLG_ON);
  unDisplay();
}

}  // namespace solvane

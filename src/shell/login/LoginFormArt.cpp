/*
 * Lays out the login form, creates its fields and buttons and paints its background. Each child is
 * given the frames it belongs to, so changing the frame swaps the buttons, while a single painter
 * picks title, message and warning by the same frame number. The looks of the send and guest
 * buttons, and the guest button's action, are filled in later by the display methods.
 */
#include "art/Panels.h"
#include "shell/home/Header.h"
#include "shell/login/LoginForm.h"

namespace solvane {

using namespace OrvoConst;
using art::Button;

namespace {

/// It ends above the home screen's information page, which lies over everything.
constexpr Rect kPanel{24, 100, 432, 412};
// The rows keep 20 units from the panel's sides: 24 + 20 = 44 on the left, and 44 + 392 = 436 =
// 456 - 20 on the right. The entry fields end there too, at 146 + 290.
constexpr Rect kMessage{44, 148, 392, 48};
constexpr Rect kName{146, 206, 290, 46};
constexpr Rect kPassword{146, 260, 290, 46};
constexpr Rect kMainRow{44, 334, 392, 50};
constexpr Rect kSecondRow{44, 394, 392, 46};
constexpr Rect kLastRow{44, 452, 392, 46};

// Starts at frame 2 and so leaves out FORM_DISAPPEAR, which is 1.
const Frames kOpen = Frames::from(FORM_LOGIN);
const Frames kLogin{FORM_LOGIN, FORM_EXPIRED};
// FORM_REGIST is left out because its yes and no buttons share the send button's row.
const Frames kSendable{FORM_LOGIN, FORM_MANAGE, FORM_EXPIRED};

struct BtnReloginMc : RippleButton {
  BtnReloginMc(Seat seat, LoginForm& form)
      : RippleButton(seat, art::secondary("再ログイン", art::Icon::Reload), [&form] { form.onRelogin(); }) {}
};

std::string_view titleOf(int frame) {
  return frame == FORM_REGIST ? "新規登録" : frame == FORM_MANAGE ? "アカウントの管理" : "ログイン";
}

// `guest` matters on the manage frame only.
std::string_view messageOf(int frame, bool guest) {
  switch (frame) {
    case FORM_REGIST: return "この名前はまだ使われていません。\rこの名前とパスワードで登録しますか？";
    case FORM_EXPIRED: return "ログインの有効期限が切れました。\rもう一度ログインしてください。";
    case FORM_MANAGE:
      return guest ? "名前とパスワードを決めると、\r今の記録のまま正式なアカウントになります。"
                   : "名前とパスワードを変更できます。";
    default: return "名前とパスワードを入力してください。\rはじめての名前なら、そのまま登録できます。";
  }
}

void drawForm(Picture& picture, int frame, bool guest) {
  art::drawScrim(picture);
  picture.rect(kHeaderMenuIcons, art::kIndigo.faded(0.7));  // their menus would open behind the form
  art::drawPanel(picture, kPanel, titleOf(frame));

  const TextStyle message = art::kNote.centered().middle();
  picture.text(messageOf(frame, guest), kMessage,
               frame == FORM_EXPIRED ? message.heavy().in(art::kVermilion) : message);
  picture.text("名前", {kMainRow.x, kName.y, 96, kName.h}, art::kBody.heavy());
  picture.text("パスワード", {kMainRow.x, kPassword.y, 96, kPassword.h}, art::kBody.heavy());
  // The caption fills 308 to 328, between the password field's end at 306 and the main row at 334.
  picture.text("どちらも2〜20文字", {kPassword.x, kPassword.bottom() + 2, kPassword.w, 20}, art::kCaption.right());
  // The warning can use the second row because the guest button, which also sits there, belongs to
  // the login and expired frames.
  if (frame == FORM_MANAGE && guest) {
    picture.text("ゲストのままログアウトすると、\r今の記録には戻れません。", kSecondRow.inset(0, -2),
                 message.in(art::kVermilion));
  }
}

// Its box runs from 110 to 140, the end of the label column (44 + 96), and stops 6 units short of
// the name field.
void drawAlertMark(Picture& picture, Rect box) {
  art::drawIcon(picture, art::Icon::Warning, box.center(), art::kVermilion);
}

}  // namespace

// The send and guest buttons start with an empty painter, and the guest button without an action.
// displayInit or displayManageInit must therefore run before a frame that has them is used; the
// expired frame relies on the displayInit that a logout runs first.
LoginForm::LoginForm(Seat seat, LoginMc& panel)
    : AppClip(seat),
      form_name(add<EntryField>({"form_name", kName, kOpen}, art::kBody, EntryField::Mode::Line, art::drawEntry)),
      form_pass(add<EntryField>({"form_pass", kPassword, kOpen}, art::kBody, EntryField::Mode::Masked, art::drawEntry)),
      alert_mc(add({"alert_mc", {110, kName.y, 30, kName.h}, kOpen}, art::onFrames({AlertShown}, drawAlertMark))),
      form_close_mc(add<Button>({"form_close_mc", art::closeBoxOf(kPanel), kSendable}, art::bare(art::Icon::Close),
                                [this] { onClose(); })),
      send_btn(add<Button>({"send_btn", kMainRow, kSendable}, Painter{}, [this] { onSend(); })),
      guest_login_btn(add<Button>({"guest_login_btn", kSecondRow, kLogin}, Painter{}, nullptr)),
      btn_relogin_mc(add<BtnReloginMc>({"btn_relogin_mc", kLastRow.column(1, 2, 12), kLogin}, *this)),
      no_btn(add<Button>({"no_btn", kMainRow.column(0, 2, 12), {FORM_REGIST}}, art::secondary("戻る"),
                         [this] { onNo(); })),
      yes_btn(add<Button>({"yes_btn", kMainRow.column(1, 2, 12), {FORM_REGIST}}, art::primary("登録する"),
                          [this] { onYes(); })),
      logout_btn(add<Button>({"logout_btn", kLastRow.column(1, 2, 12), {FORM_MANAGE}}, art::secondary("ログアウト"),
                             [this] { onLogout(); })),
      panel_(panel) {
  add<BtnWebMc>({"btn_web_mc", kLastRow.column(0, 2, 12), kOpen}, *this);
  // The logout button's visibility doubles as the guest flag, so displayManageInit has to set it
  // before the manage frame is painted for good.
  setArt([this](Picture& picture, Rect, int frame) {
    if (frame != FORM_DISAPPEAR) drawForm(picture, frame, logout_btn.visible);
  });
  for (EntryField* field : {&form_name, &form_pass}) {
    // Submitting a field does what the frame's main button does, with the same checks.
    field->onSubmit([this] { currentFrame() == FORM_REGIST ? onYes() : onSend(); });
  }
}

}  // namespace solvane

/*
 * Gives shared buttons their drawing and their reaction to a press. RippleButton starts its ripple
 * and runs its action within the same press, and CheckBoxMc sends a press through setChecked,
 * which keeps flag, holder's value and frame in step.
 */
#include "shell/common/Buttons.h"

#include "art/Effects.h"
#include "art/Panels.h"

namespace solvane {
namespace {

constexpr int kRippleLastFrame = 8;

void drawRipple(Picture& picture, Rect box, int) { picture.rect(box, art::kIndigoLight.faded(0.18), art::kRadius); }

}  // namespace

void BtnSaveMc::draw(Picture& picture, Rect area, int frame) {
  art::drawButton(picture, area, frame == Unsaved ? art::primary("変更を保存", art::Icon::Edit) : art::filled("保存"));
}

RippleButton::RippleButton(Seat seat, art::ButtonLook look, Action action)
    : Button(seat, std::move(look), nullptr),
      anima(add<art::PassingEffect>({"anima", box()}, drawRipple, art::PassingEffect::Motion::Pop, kRippleLastFrame)) {
  onPress([this, action = std::move(action)] {
    anima.play(art::PassingEffect::kStartFrame);
    // Runs at once, without waiting for the ripple to end.
    action();
  });
}

// Keeps a reference to `check`, so the holder's value must outlive the box. Construction does not
// read it: a value that starts at 1 needs a call to setChecked.
CheckBoxMc::CheckBoxMc(Seat seat, int& check, std::string label) : Clip(seat), check_(check) {
  dimsWhileHeld = true;
  onPress([this] { setChecked(!checkFlg); });
  setArt([label = std::move(label)](Picture& picture, Rect area, int frame) {
    const Rect square = Rect::around({14, area.center().y}, 24, 24);
    // The whole area takes presses, so the label toggles the box too.
    picture.touchArea(area);
    picture.rect(square, frame == Checked ? art::kIndigo : art::kWhite, 6);
    picture.outline(square, art::kIndigoLight, 6, 1.6);
    if (frame == Checked) art::drawIcon(picture, art::Icon::Check, square.center(), art::kWhite, 18);
    picture.text(label, {36, 0, area.w - 36, area.h}, art::kBody.shrunk());
  });
}

void CheckBoxMc::setChecked(bool checked) {
  checkFlg = checked;
  check_ = checked ? 1 : 0;
  show(checked ? Checked : Unchecked);
}

}  // namespace solvane

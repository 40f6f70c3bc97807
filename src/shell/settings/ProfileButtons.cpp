/*
 * Draws and drives the profile panel's light counter and its row of link buttons. The counter
 * picks a frame from the user's level and the count it is given, then fills two digit clips.
 * Presses go to SettingMenuMc, except the block release, which goes to the root. The two buttons
 * that can be off set a flag together with their frame, and the press handler tests that flag, so
 * switch them through their own methods and not with a bare show().
 */
#include "shell/settings/ProfileButtons.h"

#include <algorithm>

#include "art/Panels.h"
#include "shell/Solvane.h"
#include "shell/settings/SettingMenuMc.h"

namespace solvane {

using State = art::ButtonLook::State;

namespace {

constexpr int kHighestCount = 99;
constexpr TextStyle kCount = art::kStrong.sized(19);
constexpr Rect kValue{14, 23, 84, 28};

struct BtnLightMc : art::Button {
  BtnLightMc(Seat seat, LightMc& counter)
      : Button(seat, art::secondary("購入", art::Icon::Lamp), [&counter] { counter.onLight(); }) {}
};

void drawLightCounter(Picture& picture, Rect box, int frame) {
  if (frame == LightMc::Locked) {
    art::drawOffCard(picture, box);
    art::drawIcon(picture, art::Icon::Lock, {box.right() - 24, box.center().y}, art::kSoft, 20);
    picture.text("LV " + std::to_string(SolvaneConst::LEVEL_LIGHT) + " から", kValue, art::kNote);
  } else {
    art::drawCard(picture, box);
    // The two digit clips take 24 units from kValue.x, so the counter word is moved by 28 to clear
    // them with a gap of 4. The empty text has no digits before it and starts at 0.
    picture.text(frame == LightMc::Empty ? "なし" : "回", kValue.moved(frame == LightMc::Empty ? 0 : 28, 0), kCount);
  }
  picture.text("ライト", {14, 5, 70, 18}, art::kCaption);
}

}  // namespace

LightMc::LightMc(Seat seat, SettingMenuMc& panel)
    : AppClip(seat, drawLightCounter),
      unit2(add<NumberUnitMc>({"unit2", {kValue.x, kValue.y, 12, kValue.h}, {Counted}}, kCount)),
      unit1(add<NumberUnitMc>({"unit1", {kValue.x + 12, kValue.y, 12, kValue.h}, {Counted}}, kCount)),
      panel_(panel) {
  add<BtnLightMc>({"btn_light_mc", {box().w - 88, 6, 82, 44}, {Empty, Counted}}, *this);
}

// The level is tested first, so a locked user sees the lock whatever the count. Zero and negative
// counts give Empty. 7 shows 7 with the tens blank, 42 shows 4 and 2, and 120 is cut to 99 because
// there are just two digits.
void LightMc::display(int count) {
  const bool open = root().userLevel() >= SolvaneConst::LEVEL_LIGHT;
  show(!open ? Locked : count > 0 ? Counted : Empty);
  if (currentFrame() != Counted) return;

  count = std::min(count, kHighestCount);
  unit1.display(count % 10);
  if (count < 10) {
    unit2.unDisplay();
  } else {
    unit2.display(count / 10);
  }
}

void LightMc::onLight() { panel_.onLight(); }

BtnCreateOnMc::BtnCreateOnMc(Seat seat, SettingMenuMc& panel) : Button(seat, art::secondary("自分の作品"), nullptr) {
  unDisplay();
  // authorCode is read when the press comes, so it may be set after construction.
  onPress([this, &panel] {
    if (displayFlg) panel.onBtnCreateOn(authorCode);
  });
}

void BtnCreateOnMc::display() {
  displayFlg = true;
  show(Enabled);
}

void BtnCreateOnMc::unDisplay() {
  displayFlg = false;
  show(Disabled);
}

BtnAuthorBookMarkMc::BtnAuthorBookMarkMc(Seat seat, SettingMenuMc& panel)
    : Button(seat, art::secondary("ブックマーク作者"), [&panel] { panel.onBtnAuthorBookmark(); }) {}

BtnBlReleaseMc::BtnBlReleaseMc(Seat seat)
    : Button(seat, art::secondary("ブロック全解除").withStates({State::Disabled, State::Normal}), nullptr) {
  onPress([this] {
    if (btnableFlg) rootOf(*this).onBtnBlRelease();
  });
}

void BtnBlReleaseMc::disabledChange(std::string_view flag) {
  btnableFlg = flag == SolvaneConst::FLG_ON;
  show(btnableFlg ? Releasable : NothingToRelease);
}

}  // namespace solvane

/*
 * Forms the title bar for a work on the board, with number, level, title, lamp, logo and quit
 * button. Its texts are filled from Solvane::displayWorkTitle(), and its presses are handed to the
 * root. A press on the lamp takes the same path as the buy button in the settings panel, so the
 * coin check is made in one place, SettingMenuMc::onLight().
 */
#include "shell/title/WorkTitleBarMc.h"

#include "art/Panels.h"
#include "shell/Solvane.h"
#include "shell/home/Header.h"
#include "shell/settings/SettingMenuMc.h"

namespace solvane {
namespace {

constexpr Rect kNumber{50, 86, 66, 48};
constexpr Rect kLevel{120, 99, 54, 22};
constexpr Rect kTitle{184, 86, 244, 48};

// Draws nothing but a touch area, so the lamp painted by its parent stays visible beneath it.
struct BtnUnderLightMc : art::Button {
  BtnUnderLightMc(Seat seat, UnderLightMc& lamp)
      : Button(
            seat, [](Picture& picture, Rect area, int) { picture.touchArea(area); }, [&lamp] { lamp.onLight(); }) {}
};

void drawLamp(Picture& picture, Rect box, int frame) {
  // The bulb sits 6 above the centre to make room for the caption, which is 14 high and ends 1
  // above the bottom of the box.
  const Point bulb = box.center() - Point{0, 6};
  const bool on = frame == UnderLightMc::On;
  const bool locked = frame == UnderLightMc::Unavailable;
  // The glow has to be painted before the icon, or it would cover the bulb.
  if (on) picture.circle(bulb - Point{0, 2.5}, 7, art::kGold);
  art::drawIcon(picture, art::Icon::Lamp, bulb, locked ? art::kSoft.faded(0.4) : art::kIndigo, 22);
  if (locked) art::drawIcon(picture, art::Icon::Lock, bulb + Point{9, 5}, art::kSoft, 13);
  picture.text(on ? "点灯中" : "ライト", {0, box.h - 15, box.w, 14}, art::kCaption.sized(11).centered());
}

void drawBar(Picture& picture, Rect, int) {
  art::drawTitleBand(picture);
  art::drawChip(picture, kLevel);
}

}  // namespace

UnderLightMc::UnderLightMc(Seat seat) : AppClip(seat, drawLamp) {
  add<BtnUnderLightMc>({"btn_under_light_mc", box(), {Off, On}}, *this);
}

void UnderLightMc::onLight() { root().setting_menu_mc.onLight(); }

WorkTitleBarMc::WorkTitleBarMc(Seat seat)
    : AppClip(seat, drawBar),
      workIdTxt(add<TextField>({"workIdTxt", kNumber}, art::kNote.centered().shrunk()).affix("No.")),
      lvTxt(add<TextField>({"lvTxt", kLevel.inset(4, 0)}, art::kChipText).affix("LV ")),
      titleTxt(add<TextField>({"titleTxt", kTitle}, art::kTitle.sized(19))),
      under_light_mc(add<UnderLightMc>({"under_light_mc", art::kTitleRightButton})) {
  add<LogoMc>({"logo_mc", kLogoBox}, *this);
  add<GameCloseMc>({"game_close_mc", kQuitBox}, *this);
}

void WorkTitleBarMc::onGameClose() { root().onGameClose(); }

void WorkTitleBarMc::onLogo() { root().onLogo(); }

}  // namespace solvane

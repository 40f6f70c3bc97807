/*
 * Paints the stage's ground and the logo, and gives the header's menu icons their presses. An icon
 * reads its menu's `displayFlg` at the moment of the press, closes the menu if it is open and
 * otherwise has `Solvane` open it. The icons keep a reference to `root`, so it must outlive them.
 */
#include "shell/home/Header.h"

#include "art/Effects.h"
#include "art/Panels.h"
#include "art/Pieces.h"
#include "browse/search/AnswerMenuMc.h"
#include "shell/Solvane.h"
#include "shell/help/HelpMenuMc.h"
#include "shell/settings/SettingMenuMc.h"

namespace solvane {
namespace {

constexpr Rect kEmblem{8, 5, 38, 38};
constexpr int kGlowLastFrame = 10;

void drawLogo(Picture& picture, Rect box, int) {
  picture.touchArea(box);
  art::drawTile(picture, kEmblem, "詰");
  picture.text("Solvane", {51, 0, box.w - 51, box.h}, art::kTitle.sized(24).in(art::kWhite));
}

// Ignores the frame, as the movement comes from the `PassingEffect` that uses it.
void drawGlow(Picture& picture, Rect box, int) { picture.stroke(Path::circle(box.center(), 16), art::kWood, 2); }

}  // namespace

void drawStageGround(Picture& picture, Rect box, int) {
  art::drawBacking(picture, box);
  picture.rect(art::kHeaderBand, art::kIndigo);
}

// Starts without an action; the public constructor sets it, as it knows the holder.
LogoMc::LogoMc(Seat seat)
    : Button(seat, drawLogo, nullptr),
      top_effect_mc(add<art::PassingEffect>({"top_effect_mc", kEmblem}, drawGlow, art::PassingEffect::Motion::Burst,
                                            kGlowLastFrame)) {}

void LogoMc::glow() { top_effect_mc.play(art::PassingEffect::kStartFrame); }

IconAnswerMc::IconAnswerMc(Seat seat, Solvane& root) : Button(seat, art::headerIcon(art::Icon::Search), nullptr) {
  onPress([&root] {
    // Closing returns early, so `displayAd` goes with an opening press alone.
    if (root.answer_menu_mc.displayFlg) return root.answer_menu_mc.unDisplay();
    root.onIconAnswerMc();
    root.displayAd();
  });
}

IconHelpMc::IconHelpMc(Seat seat, Solvane& root) : Button(seat, art::headerIcon(art::Icon::Help), nullptr) {
  onPress([&root] {
    // The other way round from its neighbours: here `displayAd` goes with the closing press.
    if (!root.help_menu_mc.displayFlg) return root.onIconHelpMc();
    root.displayAd();
    root.help_menu_mc.unDisplay();
  });
}

IconSettingMc::IconSettingMc(Seat seat, Solvane& root) : Button(seat, art::headerIcon(art::Icon::Settings), nullptr) {
  onPress([&root] {
    if (root.setting_menu_mc.displayFlg) return root.setting_menu_mc.unDisplay();
    root.onSetting();
    root.displayAd();
  });
}

}  // namespace solvane

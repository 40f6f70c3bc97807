/*
 * Creates the short notices of the solving board, adds them to the root under fixed names and
 * returns them for the caller to play. The banners for a solved work share one place and differ in
 * their words.
 */
#include "solving/SolvingEffects.h"

#include "art/Effects.h"
#include "art/Panels.h"
#include "shell/common/NoticeMc.h"

namespace solvane {
namespace {

using art::Icon;
using art::PassingEffect;
using Motion = PassingEffect::Motion;

// Most mates stand at the top of the board, the level-up's seal takes the middle, and the ad strip may lie below.
constexpr Rect kCorrect{60, 484, 360, 64};
// Starts at 650, well below the end of the solved banner at 484 + 64 = 548, so both can be seen
// together.
constexpr Rect kRanking{110, 650, 260, 44};

// The painter owns its text because it is used after this call has returned. In a box 360 wide the
// praise runs from 136 to 336.
Painter correctBanner(std::string praise) {
  return [praise = std::move(praise)](Picture& picture, Rect box, int) {
    art::drawChip(picture, box, art::kCard);
    picture.outline(box.inset(4), art::kVermilion, box.h / 2 - 4, 2.5);
    picture.text("正解", {30, 0, 100, box.h}, art::kTitle.sized(38).in(art::kVermilion).centered());
    picture.text(praise, {136, 0, box.w - 160, box.h}, art::kTitle.sized(22).centered().shrunk());
  };
}

}  // namespace

Clip& addCheckAlert(Clip& root) {
  return root.add<NoticeMc>({"alert_check_mc"}, "王手をかけてください", Icon::Warning);
}

Numbered<Clip> addCorrectEffects(Clip& root) {
  Numbered<Clip> effects;
  for (const char* praise : {"お見事！", "鮮やかな詰み！", "読み切りました！", "さすがです！"}) {
    // The size before appending gives the number, so the names run from 1 to 4.
    const Spot spot{"effect_correct_mc" + std::to_string(effects.size() + 1), kCorrect};
    effects.append(root.add<PassingEffect>(spot, correctBanner(praise), Motion::Stamp));
  }
  return effects;
}

Clip& addRankingEffect(Clip& root) {
  return root.add<PassingEffect>({"effect_ranking_mc", kRanking}, art::notice("ランキング入り！", Icon::Crown));
}

Clip& addLightEffect(Clip& root) { return root.add<NoticeMc>({"effect_light_mc"}, "ライトが点きました", Icon::Lamp); }

}  // namespace solvane

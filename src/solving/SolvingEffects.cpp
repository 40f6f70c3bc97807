#include "solving/SolvingEffects.h"

#include "art/Effects.h"

namespace solvane {
namespace {

using art::Icon;
using art::PassingEffect;
using Motion = PassingEffect::Motion;

// Most mates stand at the top of the board, and the level-up's seal takes the middle.
constexpr Rect kCheckAlert{90, 540, 300, 60};
constexpr Rect kCorrect{130, 486, 220, 160};
constexpr Rect kRanking{110, 650, 260, 44};
constexpr Rect kLight{90, 370, 300, 72};

}  // namespace

Clip& addCheckAlert(Clip& root) {
  return root.add<PassingEffect>({"alert_check_mc", kCheckAlert}, art::notice("王手をかけてください", Icon::Warning));
}

Numbered<Clip> addCorrectEffects(Clip& root) {
  Numbered<Clip> effects;
  for (const char* praise : {"お見事！", "鮮やかな詰み！", "読み切りました！", "さすがです！"}) {
    const Spot spot{"effect_correct_mc" + std::to_string(effects.size() + 1), kCorrect};
    effects.append(root.add<PassingEffect>(spot, art::seal("正解", praise), Motion::Stamp));
  }
  return effects;
}

Clip& addRankingEffect(Clip& root) {
  return root.add<PassingEffect>({"effect_ranking_mc", kRanking}, art::notice("ランキング入り！", Icon::Crown));
}

Clip& addLightEffect(Clip& root) {
  return root.add<PassingEffect>({"effect_light_mc", kLight}, art::notice("ライトが点きました", Icon::Lamp),
                                 Motion::Pop);
}

}  // namespace solvane

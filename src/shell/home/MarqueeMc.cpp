#include "shell/home/MarqueeMc.h"

#include "art/Theme.h"
#include "stage/Stage.h"
#include "util/Text.h"

namespace solvane {
namespace {

constexpr double kStartX = 12;
constexpr double kStep = 5;
constexpr double kCharacterWidth = 15;
constexpr double kLongestLine = 3000;
constexpr Rect kLine{0, art::kNewsBand.y - MarqueeMc::kHome.y, kLongestLine, art::kNewsBand.h};

}  // namespace

MarqueeMc::MarqueeMc(Seat seat)
    : Clip(seat),
      marqueeTxt(add<TextField>({"marqueeTxt", kLine}, art::kNote.in(art::kWhite))),
      troubleTxt(add<TextField>({"troubleTxt", kLine}, art::kNote.in(art::kWhite))) {
  x = kStartX;
  troubleTxt.visible = false;
  onEveryFrame([this] { step(); });
}

void MarqueeMc::step() {
  // Acts on a change alone. Without the comparison, `x` would be reset on each frame and the line
  // would stand still.
  if (const std::string& trouble = stage().device().childServer.trouble(); trouble != trouble_) {
    trouble_ = trouble;
    troubleTxt.setText(trouble.empty() ? "" : std::string(kServerTrouble) + trouble);
    troubleTxt.visible = !trouble.empty();
    marqueeTxt.visible = trouble.empty();
    x = kStartX;
  }
  x -= kStep;
  // The length is reckoned at 15 a character: 20 characters start again when `x` falls below -300.
  if (x < -kCharacterWidth * static_cast<double>(characterCount(shown().text()))) x = kStartX;
}

}  // namespace solvane

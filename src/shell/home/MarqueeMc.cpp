#include "shell/home/MarqueeMc.h"

#include "art/Theme.h"
#include "util/Text.h"

namespace solvane {
namespace {

constexpr double kStartX = 12;
constexpr double kStep = 5;
constexpr double kCharacterWidth = 15;
constexpr double kLongestLine = 3000;

}  // namespace

MarqueeMc::MarqueeMc(Seat seat)
    : Clip(seat),
      marqueeTxt(add<TextField>({"marqueeTxt", {0, art::kNewsBand.y - kHome.y, kLongestLine, art::kNewsBand.h}},
                                art::kNote.in(art::kWhite))) {
  x = kStartX;
  onEveryFrame([this] {
    x -= kStep;
    if (x < -kCharacterWidth * static_cast<double>(characterCount(marqueeTxt.text()))) x = kStartX;
  });
}

}  // namespace solvane

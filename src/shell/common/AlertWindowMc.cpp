#include "shell/common/AlertWindowMc.h"

#include "art/Theme.h"

namespace solvane {
namespace {

constexpr int kLastFrame = 36;

}  // namespace

AlertWindowMc::AlertWindowMc(Seat seat)
    : PassingEffect(seat, art::notice("", art::Icon::Info), Motion::Fade, kLastFrame),
      alertTxt(body().add<TextField>({"alertTxt", {50, 0, box().w - 64, box().h}},
                                     art::kBody.heavy().in(art::kWhite).centered().middle())) {}

void AlertWindowMc::tell(std::string_view message) {
  alertTxt.setText(message);
  play(kStartFrame);
}

}  // namespace solvane

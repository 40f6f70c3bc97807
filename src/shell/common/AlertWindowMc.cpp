#include "shell/common/AlertWindowMc.h"

#include "shell/Solvane.h"
#include "shell/login/LoginMc.h"
#include "shell/login/ToastMc.h"

namespace solvane {
namespace {

/// Its words may run to two lines.
constexpr int kLastFrame = 36;

void drawPlate(Picture& picture, Rect box, int) { ToastMc::drawNoticePlate(picture, box, art::Icon::Info); }

}  // namespace

AlertWindowMc::AlertWindowMc(Seat seat)
    : PassingEffect(seat, drawPlate, Motion::Dissolve, kLastFrame),
      alertTxt(body().add<TextField>({"alertTxt", ToastMc::wordsBox(box())}, ToastMc::kNoticeWords)) {
  onStep([this](int frame) {
    if (frame == 1 && told_ != 0) rootOf(*this).login_mc.toast_mc.end(std::exchange(told_, 0));
  });
}

void AlertWindowMc::tell(std::string_view message) {
  ToastMc::setWords(alertTxt, message, box());
  // It keeps its own time while it waits for its turn, so that it is never said late.
  visible = false;
  told_ = rootOf(*this).login_mc.toast_mc.tell({.show = [this] { visible = true; },
                                                .end =
                                                    [this] {
                                                      told_ = 0;
                                                      show(1);
                                                    }});
  play(kStartFrame);
}

}  // namespace solvane

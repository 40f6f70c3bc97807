/*
 * Plays a notice through the login screen's toast band: the start frame hands the words over, and
 * frame 1 withdraws them.
 */
#include "shell/common/NoticeMc.h"

#include "shell/Solvane.h"
#include "shell/login/LoginMc.h"
#include "shell/login/ToastMc.h"

namespace solvane {

NoticeMc::NoticeMc(Seat seat, std::string words, art::Icon icon, int lastFrame)
    : AppClip(seat), words(std::move(words)), icon_(icon), length_(lastFrame) {
  passive = true;
  setLastFrame(lastFrame);
  onEnter([this](int frame) { enterFrame(frame); });
}

void NoticeMc::enterFrame(int frame) {
  ToastMc& toast = root().login_mc.toast_mc;
  if (frame == kStartFrame) {
    told_ = toast.tell(words, icon_, length_);
  } else if (frame == 1 && told_ != 0) {
    // Cleared before the call, so entering frame 1 again meanwhile cannot end it twice.
    toast.end(std::exchange(told_, 0));
    if (end_) end_();
  }
}

}  // namespace solvane

#pragma once

#include <map>
#include <set>

#include "art/Effects.h"
#include "shell/SolvaneConst.h"
#include "shell/common/Screen.h"

namespace solvane {

/// The app's shared notices, one to a frame. Showing a frame starts its animation, which returns the clip to `Idle`.
class EffectMc : public AppClip {
 public:
  enum Frame {
    Idle = 1,
    EFFECT_COMMENT_SENT = 15,
    EFFECT_BOOKMARK_ON = 16,
    EFFECT_BOOKMARK_OFF = 17,
    EFFECT_PRIORITY_ON = 18,
    EFFECT_PRIORITY_OFF = 19,
    EFFECT_RETURN_ON = 20,
    EFFECT_RETURN_OFF = 21,
    EFFECT_TAG_ERROR = 22,
  };

  /// Why a request came to nothing. Frame 10 says which, so that a refusal is not blamed on the network.
  enum class Failure { NoReply, Refused };

  explicit EffectMc(Seat seat);

  /// The number that the festival start shows.
  int num1 = 0;

  void doFestivalStart(int number);
  void doLevelUp() { show(SolvaneConst::EFFECT_LEVELUP); }
  void doFestivalGetFlg() { show(SolvaneConst::EFFECT_FES_FLGGET); }
  void doFestivalClear() { show(SolvaneConst::EFFECT_FES_CLEAR); }
  /// The one effect that waits, for its button.
  void doResend() { show(SolvaneConst::EFFECT_RESEND); }
  void noWorks() { show(SolvaneConst::EFFECT_NOWORKS); }
  void connectError(Failure failure);
  void doSave() { show(SolvaneConst::EFFECT_SAVE); }
  void doSend() { show(SolvaneConst::EFFECT_SEND); }
  void doOk() { show(SolvaneConst::EFFECT_OK); }
  /// Ends that effect early if it is the one showing.
  void end(int frame) {
    if (currentFrame() == frame) show(Idle);
  }
  /// Ends a passing notice early, but no celebration and no offer.
  void endNotice() {
    if (notices_.contains(currentFrame())) show(Idle);
  }

 private:
  art::PassingEffect& addAnimation(int frame, Rect area, Painter painter, art::PassingEffect::Motion motion,
                                   int lastFrame);
  void addNotices();
  void addCelebrations();
  void addFestivalStart();
  void addResend();
  void startAnimation(int frame);

  std::map<int, art::PassingEffect&> animations_;
  std::set<int> notices_;
  Failure failure_ = Failure::NoReply;
};

}  // namespace solvane

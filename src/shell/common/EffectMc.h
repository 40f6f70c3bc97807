#pragma once

#include <map>

#include "art/Effects.h"
#include "shell/SolvaneConst.h"
#include "shell/common/Celebration.h"
#include "shell/common/NoticeMc.h"

namespace solvane {

/// The app's shared effects, one to a frame. Showing a frame starts its animation, which returns the clip to `Idle`.
/// The celebrations take the middle of the screen, the festival start the strip beneath the hand; the plain notices
/// are said by the toast.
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
  void doLevelUp() { celebrate(SolvaneConst::EFFECT_LEVELUP); }
  void doFestivalGetFlg() { celebrate(SolvaneConst::EFFECT_FES_FLGGET); }
  void doFestivalClear() { celebrate(SolvaneConst::EFFECT_FES_CLEAR); }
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
  /// Ends a celebration or the festival start, but no notice and no offer.
  void endCelebration() {
    if (animations_.contains(currentFrame())) show(Idle);
  }
  /// What the notice of that frame says.
  const std::string& wordsOf(int frame) const { return notices_.at(frame).words; }

 private:
  static constexpr int kNoticeFrames = 25;

  Celebration& addAnimation(int frame, Rect area, Painter painter, art::PassingEffect::Motion motion, int lastFrame);
  void addNotices();
  void addCelebrations();
  void addFestivalStart();
  void addResend();
  void addNotice(int frame, std::string words, art::Icon icon, int lastFrame = kNoticeFrames);
  void startAnimation(int frame);
  void celebrate(int frame);

  std::map<int, Celebration&> animations_;
  std::map<int, NoticeMc&> notices_;
};

}  // namespace solvane

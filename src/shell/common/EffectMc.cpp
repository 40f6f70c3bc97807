#include "shell/common/EffectMc.h"

#include "art/Button.h"
#include "art/Digits.h"
#include "art/Panels.h"
#include "shell/Solvane.h"
#include "shell/common/NumberUnitMc.h"

namespace solvane {

using namespace SolvaneConst;
using art::Icon;
using Motion = art::PassingEffect::Motion;

namespace {

constexpr Rect kSealBox{130, 260, 220, 220};
/// Beneath the attacker's hand and above the ad strip, where nothing can be pressed while a work is being solved.
constexpr Rect kStartStrip{90, 690, 300, 34};
constexpr const char* kNoReplyWords = "通信エラーのため\r完了できませんでした";
constexpr const char* kRefusedWords = "サーバーが受け付けなかったため\r完了できませんでした";
/// Below the dialog that asks whether to leave the board, whose answers it would cover.
constexpr Rect kResendPanel{60, 504, 360, 188};

// An animation is over when it reaches its last frame.
constexpr int kFestivalStartFrames = 25;
constexpr int kFestivalClearFrames = 26;
constexpr int kCelebrationFrames = 34;
/// The frame of the festival start on which its number shows.
constexpr int kFestivalNumberFrame = 7;

struct BtnFestivalResendMc : art::Button {
  BtnFestivalResendMc(Seat seat, Solvane& root)
      : Button(seat, art::primary("もう一度送る", Icon::Reload), [&root] { root.onBtnFestivalResend(); }) {}
};

// The number stands between 第 and 問, as one digit or two.
constexpr TextStyle kStartWords = art::kTitle.sized(22).in(art::kWhite);
constexpr Rect kTens{126, 0, 16, 34};
constexpr Rect kOnes = kTens.moved(kTens.w, 0);

void drawFestivalStart(Picture& picture, Rect box, int) {
  picture.rect(box, art::kIndigo.faded(0.95), 10);
  art::drawIcon(picture, Icon::Flag, {box.x + 26, box.center().y}, art::kWood, 18);
  picture.text("第", {kTens.x - 26, 0, 24, box.h}, kStartWords.centered().middle());
  picture.text("問", {kOnes.right() + 2, 0, 24, box.h}, kStartWords.centered().middle());
  picture.text("スタート", {kOnes.right() + 36, 0, 110, box.h}, art::kStrong.sized(17).in(art::kWood).middle());
}

void drawResend(Picture& picture, Rect box, int) {
  art::drawPanel(picture, box, "送信できませんでした");
  picture.text("正解の記録がまだ届いていません。\r通信を確かめて、送り直してください。", {16, 52, box.w - 32, 60},
               art::kBody.centered().middle());
}

}  // namespace

EffectMc::EffectMc(Seat seat) : AppClip(seat) {
  addNotices();
  addCelebrations();
  addFestivalStart();
  addResend();
  onEnter([this](int frame) { startAnimation(frame); });
  onEveryFrame([this] {
    if (const auto running = animations_.find(currentFrame()); running != animations_.end()) {
      if (running->second.hasGivenWay()) show(Idle);
    }
  });
}

void EffectMc::doFestivalStart(int number) {
  num1 = number;
  celebrate(EFFECT_FESTIVAL_START);
}

void EffectMc::celebrate(int frame) {
  // A flourish, whose words are shown elsewhere too: the seals over a finished board, the start beneath the hand,
  // which the work's title names as well. Where the player has a panel open that can be pressed anywhere on its way,
  // now or later in its play, it gives way.
  if (animations_.at(frame).mayStart()) show(frame);
}

void EffectMc::startAnimation(int frame) {
  for (auto& [its, animation] : animations_) {
    if (its == frame) {
      animation.play(1);
    } else {
      animation.stop();
    }
  }
  for (auto& [its, notice] : notices_) {
    if (its == frame) {
      notice.play(NoticeMc::kStartFrame);
    } else if (notice.currentFrame() != 1) {
      notice.show(1);
    }
  }
}

Celebration& EffectMc::addAnimation(int frame, Rect area, Painter painter, Motion motion, int lastFrame) {
  auto& animation =
      add<Celebration>({"effect" + std::to_string(frame), area, {frame}}, std::move(painter), motion, lastFrame);
  animation.onStep([this, lastFrame](int step) {
    if (step == lastFrame) show(Idle);
  });
  animations_.emplace(frame, animation);
  return animation;
}

void EffectMc::addNotice(int frame, std::string words, Icon icon, int lastFrame) {
  auto& notice = add<NoticeMc>({""}, std::move(words), icon, lastFrame);
  notice.onEnd([this, frame] {
    if (currentFrame() == frame) show(Idle);
  });
  notices_.emplace(frame, notice);
}

void EffectMc::addNotices() {
  addNotice(EFFECT_NOWORKS, "作品がありません", Icon::Info);
  // Until a failure says which it was, the words for one that no reply came for.
  addNotice(EFFECT_CONNECT_ERROR, kNoReplyWords, Icon::Warning);
  addNotice(EFFECT_SAVE, "保存しました", Icon::Check);
  addNotice(EFFECT_SEND, "作品を投稿しました", Icon::Check);
  addNotice(EFFECT_OK, "確認しました", Icon::Check);
  addNotice(EFFECT_COMMENT_SENT, "コメントを送りました", Icon::Comment);
  addNotice(EFFECT_BOOKMARK_ON, "ブックマークしました", Icon::BookmarkFilled);
  addNotice(EFFECT_BOOKMARK_OFF, "ブックマークを外しました", Icon::Bookmark);
  addNotice(EFFECT_PRIORITY_ON, "優先希望を付けました", Icon::Check);
  addNotice(EFFECT_PRIORITY_OFF, "優先希望を外しました", Icon::Undo);
  addNotice(EFFECT_RETURN_ON, "返送希望を付けました", Icon::Check);
  addNotice(EFFECT_RETURN_OFF, "返送希望を外しました", Icon::Undo);
  addNotice(EFFECT_TAG_ERROR, "このタグは登録できません", Icon::Warning);
}

void EffectMc::connectError(Failure failure) {
  notices_.at(EFFECT_CONNECT_ERROR).words = failure == Failure::Refused ? kRefusedWords : kNoReplyWords;
  show(EFFECT_CONNECT_ERROR);
}

void EffectMc::addCelebrations() {
  addAnimation(EFFECT_LEVELUP, kSealBox, art::seal("昇級", "レベルアップ！"), Motion::Stamp, kCelebrationFrames);
  addAnimation(EFFECT_FES_FLGGET, kSealBox, art::seal("旗", "フラッグ獲得！"), Motion::Stamp, kCelebrationFrames);
  addAnimation(EFFECT_FES_CLEAR, kSealBox, art::seal("完走", "全問クリア！"), Motion::Stamp, kFestivalClearFrames);
}

void EffectMc::addFestivalStart() {
  // It comes with a board that can be played at once, so it keeps clear of the board and the hand.
  auto& animation =
      addAnimation(EFFECT_FESTIVAL_START, kStartStrip, drawFestivalStart, Motion::Pop, kFestivalStartFrames);
  auto& tens = animation.body().add<art::DigitClip>({"unit2", kTens}, kStartWords, kBadgeZeroFrame);
  auto& ones = animation.body().add<art::DigitClip>({"unit1", kOnes}, kStartWords, kBadgeZeroFrame);
  animation.onStep([this, &tens, &ones](int step) {
    if (step == 1) {
      tens.showBlank();
      ones.showBlank();
    } else if (step == kFestivalNumberFrame) {
      // The start names no work past the tenth.
      const bool tenth = num1 >= 10;
      if (tenth) tens.showDigit(1);
      ones.showDigit(tenth ? 0 : num1);
      ones.x = tenth ? kOnes.x : kTens.x + kTens.w / 2;
    } else if (step == kFestivalStartFrames) {
      show(Idle);
    }
  });
}

void EffectMc::addResend() {
  Clip& panel = add({"resend_mc", kResendPanel, {EFFECT_RESEND}}, drawResend);
  panel.add<BtnFestivalResendMc>({"btn_festival_resend_mc", {70, 124, 220, 48}}, root());
}

}  // namespace solvane

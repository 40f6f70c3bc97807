#include "shell/common/EffectMc.h"

#include "art/Button.h"
#include "art/Panels.h"
#include "shell/Solvane.h"
#include "shell/common/NumberUnitMc.h"

namespace solvane {

using namespace SolvaneConst;
using art::Icon;
using Motion = art::PassingEffect::Motion;

namespace {

constexpr Rect kNoticeBox{70, 370, 340, 72};
constexpr Rect kSealBox{130, 260, 220, 220};
constexpr Rect kStartBox{90, 320, 300, 130};
/// Below the dialog that asks whether to leave the board, whose answers it would cover.
constexpr Rect kResendPanel{60, 504, 360, 188};

// An animation is over when it reaches its last frame.
constexpr int kNoticeFrames = 25;
constexpr int kFestivalStartFrames = 25;
constexpr int kFestivalClearFrames = 26;
constexpr int kCelebrationFrames = 34;
constexpr int kFestivalNumberFrame = 7;

struct BtnFestivalResendMc : art::Button {
  BtnFestivalResendMc(Seat seat, Solvane& root)
      : Button(seat, art::primary("もう一度送る", Icon::Reload), [&root] { root.onBtnFestivalResend(); }) {}
};

void drawFestivalStart(Picture& picture, Rect box, int) {
  const TextStyle style = art::kTitle.sized(28).in(art::kWhite);
  picture.rect(box, art::kIndigo.faded(0.95), 14);
  picture.text("第", {62, 18, 40, 60}, style.centered());
  picture.text("問", {196, 18, 40, 60}, style.centered());
  picture.text("スタート", {0, 82, box.w, 32}, art::kStrong.sized(19).in(art::kWood).centered());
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
}

void EffectMc::doFestivalStart(int number) {
  num1 = number;
  show(EFFECT_FESTIVAL_START);
}

void EffectMc::startAnimation(int frame) {
  for (auto& [its, animation] : animations_) {
    if (its == frame) {
      animation.play(1);
    } else {
      animation.stop();
    }
  }
}

art::PassingEffect& EffectMc::addAnimation(int frame, Rect area, Painter painter, Motion motion, int lastFrame) {
  auto& animation = add<art::PassingEffect>({"", area, {frame}}, std::move(painter), motion, lastFrame);
  animation.onStep([this, lastFrame](int step) {
    if (step == lastFrame) show(Idle);
  });
  animations_.emplace(frame, animation);
  return animation;
}

void EffectMc::addNotices() {
  const std::map<int, Painter> notices{
      {EFFECT_NOWORKS, art::notice("作品がありません", Icon::Info)},
      {EFFECT_SAVE, art::notice("保存しました", Icon::Check)},
      {EFFECT_SEND, art::notice("作品を投稿しました", Icon::Check)},
      {EFFECT_OK, art::notice("確認しました", Icon::Check)},
      {EFFECT_COMMENT_SENT, art::notice("コメントを送りました", Icon::Comment)},
      {EFFECT_BOOKMARK_ON, art::notice("ブックマークしました", Icon::BookmarkFilled)},
      {EFFECT_BOOKMARK_OFF, art::notice("ブックマークを外しました", Icon::Bookmark)},
      {EFFECT_PRIORITY_ON, art::notice("優先希望を付けました", Icon::Check)},
      {EFFECT_PRIORITY_OFF, art::notice("優先希望を外しました", Icon::Undo)},
      {EFFECT_RETURN_ON, art::notice("返送希望を付けました", Icon::Check)},
      {EFFECT_RETURN_OFF, art::notice("返送希望を外しました", Icon::Undo)},
      {EFFECT_TAG_ERROR, art::notice("このタグは登録できません", Icon::Warning)},
  };
  for (const auto& [frame, painter] : notices) {
    addAnimation(frame, kNoticeBox, painter, Motion::Fade, kNoticeFrames);
    notices_.insert(frame);
  }

  const Painter noReply = art::notice("通信エラーのため\r完了できませんでした", Icon::Warning);
  const Painter refused = art::notice("サーバーが受け付けなかったため\r完了できませんでした", Icon::Warning);
  const auto failed = [this, noReply, refused](Picture& picture, Rect box, int frame) {
    (failure_ == Failure::Refused ? refused : noReply)(picture, box, frame);
  };
  addAnimation(EFFECT_CONNECT_ERROR, kNoticeBox, failed, Motion::Fade, kNoticeFrames);
  notices_.insert(EFFECT_CONNECT_ERROR);
}

void EffectMc::connectError(Failure failure) {
  failure_ = failure;
  animations_.at(EFFECT_CONNECT_ERROR).body().redraw();
  show(EFFECT_CONNECT_ERROR);
}

void EffectMc::addCelebrations() {
  addAnimation(EFFECT_LEVELUP, kSealBox, art::seal("昇級", "レベルアップ！"), Motion::Stamp, kCelebrationFrames);
  addAnimation(EFFECT_FES_FLGGET, kSealBox, art::seal("旗", "フラッグ獲得！"), Motion::Stamp, kCelebrationFrames);
  addAnimation(EFFECT_FES_CLEAR, kSealBox, art::seal("完走", "全問クリア！"), Motion::Stamp, kFestivalClearFrames);
}

void EffectMc::addFestivalStart() {
  auto& animation =
      addAnimation(EFFECT_FESTIVAL_START, kStartBox, drawFestivalStart, Motion::Pop, kFestivalStartFrames);
  const TextStyle style = art::kTitle.sized(52).in(art::kWhite);
  auto& tens = animation.body().add<art::DigitClip>({"unit2", {116, 14, 34, 64}}, style, kBadgeZeroFrame);
  auto& ones = animation.body().add<art::DigitClip>({"unit1", {148, 14, 34, 64}}, style, kBadgeZeroFrame);
  animation.onStep([this, &tens, &ones](int step) {
    if (step == 1) {
      tens.showBlank();
      ones.showBlank();
    } else if (step == kFestivalNumberFrame) {
      const bool tenth = num1 >= 10;
      if (tenth) tens.showDigit(1);
      ones.showDigit(tenth ? 0 : num1);
      ones.x = tenth ? 148 : 132;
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

#include "shell/login/ToastMc.h"

#include "art/Panels.h"
#include "art/Pieces.h"

namespace solvane {
namespace {

constexpr double kTextStart = 52;
constexpr int kBlinkFrames = 6;
constexpr int kRestingFrame = ToastMc::Guest + 4 * kBlinkFrames;

/// Beside the mascot and its guest marker, and short of the loading indicators, so that it hides neither.
constexpr double kNoticeStart = 48;
constexpr double kNoticeMargin = 1;
constexpr double kIconRoom = 30;
constexpr double kWordsPadding = 8;
constexpr TextStyle kNoticeWords = art::kNote.heavy().in(art::kWhite).middle().spaced(1.1);

void drawToast(Picture& picture, Rect box, int) {
  picture.rect(box, art::kIndigoLight);
  art::drawMascot(picture, {10, 3, 32, 32});
}

void drawGuestMarker(Picture& picture, Rect box, int frame) {
  const bool lit = frame >= ToastMc::Guest && (frame - ToastMc::Guest) / kBlinkFrames % 2 == 0;
  if (!lit) return;
  art::drawChip(picture, box, art::kVermilion);
  picture.text("仮", box, art::kChipText.sized(11));
}

Rect noticePlate(double textEnd) {
  return {kNoticeStart, kNoticeMargin, textEnd - kNoticeStart, art::kToastBand.h - 2 * kNoticeMargin};
}

void drawNoticePlate(Picture& picture, Rect box, art::Icon icon) {
  picture.rect(box, art::kIndigo, 8);
  art::drawIcon(picture, icon, {kIconRoom / 2 + 4, box.center().y}, art::kWood, 18);
}

Rect wordsBox(double textEnd) {
  const Rect plate = noticePlate(textEnd);
  return {kIconRoom, 0, plate.w - kIconRoom - kWordsPadding, plate.h};
}

}  // namespace

ToastMc::ToastMc(Seat seat, double textEnd)
    : Clip(seat, drawToast),
      msg(add<TextField>({"msg", {kTextStart, 0, textEnd - kTextStart, box().h}}, art::kNote.in(art::kWhite).shrunk())),
      guest_effect_mc(add({"guest_effect_mc", {31, 2, 16, 16}}, drawGuestMarker)),
      notice_mc(add<art::PassingEffect>(
          {"notice_mc", noticePlate(textEnd)},
          [this](Picture& picture, Rect box, int) { drawNoticePlate(picture, box, icon_); },
          art::PassingEffect::Motion::Dissolve)),
      noticeTxt(notice_mc.body().add<TextField>({"noticeTxt", wordsBox(textEnd)}, kNoticeWords)) {
  guest_effect_mc.onEnter([this](int frame) {
    if (frame == kRestingFrame) guest_effect_mc.stop();
  });
  notice_mc.onStep([this](int frame) { msg.visible = frame == 1; });
}

int ToastMc::tell(std::string_view words, art::Icon icon, int lastFrame) {
  icon_ = icon;
  noticeTxt.setText(words);
  notice_mc.body().redraw();
  notice_mc.playUntil(lastFrame);
  return ++told_;
}

void ToastMc::end(int told) {
  if (told == told_ && notice_mc.currentFrame() != 1) notice_mc.show(1);
}

}  // namespace solvane

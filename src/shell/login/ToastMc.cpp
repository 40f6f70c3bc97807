#include "shell/login/ToastMc.h"

#include "art/Panels.h"
#include "art/Pieces.h"

namespace solvane {
namespace {

constexpr double kTextStart = 52;
constexpr int kBlinkFrames = 6;
constexpr int kRestingFrame = ToastMc::Guest + 4 * kBlinkFrames;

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

}  // namespace

ToastMc::ToastMc(Seat seat, double textEnd)
    : Clip(seat, drawToast),
      msg(add<TextField>({"msg", {kTextStart, 0, textEnd - kTextStart, box().h}}, art::kNote.in(art::kWhite).shrunk())),
      guest_effect_mc(add({"guest_effect_mc", {31, 2, 16, 16}}, drawGuestMarker)) {
  guest_effect_mc.onEnter([this](int frame) {
    if (frame == kRestingFrame) guest_effect_mc.stop();
  });
}

}  // namespace solvane

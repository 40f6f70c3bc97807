/*
 * Shows that something is loading, or that it failed, in one clip whose frame number tells both
 * the state and how far its movement has come. Frames from `Running` turn a ring in a loop, and
 * frames from `Failed` shake an error plate.
 */
#include "shell/login/LoadingMc.h"

#include "art/Panels.h"

namespace solvane {
namespace {

constexpr int kTurnFrames = 12;
constexpr int kLastFrame = 50;

void drawRunning(Picture& picture, Rect box, const std::string& label, int step) {
  const Point center{box.right() - 16, box.center().y};
  // Twelve steps of 30 degrees make one turn.
  const double angle = 360.0 * step / kTurnFrames;
  if (!label.empty()) {
    art::drawChip(picture, box);
    picture.text(label, {box.x + 8, box.y, box.w - 38, box.h}, art::kChipText);
  }
  picture.stroke(Path::circle(center, 8), art::kWhite.faded(0.25), 2.5);
  picture.stroke(Path().arc(center, 8, angle, angle + 110), art::kWood, 2.5);
}

void drawFailed(Picture& picture, Rect box, int step) {
  // Swings 3 to the right and left for six frames, then stays still.
  const double shake = step < 6 ? (step % 2 == 0 ? 3 : -3) : 0;
  const Rect plate = box.moved(shake, 0);
  art::drawChip(picture, plate, art::kVermilion);
  art::drawIcon(picture, art::Icon::Warning, {plate.x + 19, plate.center().y}, art::kWhite, 17);
  picture.text("通信エラー", {plate.x + 30, plate.y, plate.w - 38, plate.h}, art::kChipText.sized(15));
}

}  // namespace

LoadingMc::LoadingMc(Seat seat, std::string label) : Clip(seat) {
  passive = true;
  setLastFrame(kLastFrame);
  setArt([label = std::move(label)](Picture& picture, Rect area, int frame) {
    // Tested first, as the failed frames also pass the test for `Running`.
    if (frame >= Failed) {
      drawFailed(picture, area, frame - Failed);
    } else if (frame >= Running) {
      drawRunning(picture, area, label, frame - Running);
    }
  });
  onEnter([this](int frame) {
    // Step 12 would be a full 360 degrees, the same picture as step 0, so the jump back is not
    // seen.
    if (frame == Running + kTurnFrames) play(Running);
  });
}

}  // namespace solvane

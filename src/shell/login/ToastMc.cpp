/*
 * Shows the mascot with either the standing message or one passing notice in its place. A notice
 * told while the login form is open waits in a single slot, unless a form press is being answered,
 * and starts when the form closes. Starting one ends the one before it, and ending it brings the
 * message back. Numbers given out by tell let a caller end its own notice and no other.
 */
#include "shell/login/ToastMc.h"

#include <utility>

#include "art/Panels.h"
#include "art/Pieces.h"
#include "stage/Stage.h"

namespace solvane {
namespace {

// Leaves 5 units after the guest marker, which ends at 31 + 16 = 47.
constexpr double kTextStart = 52;
constexpr int kBlinkFrames = 6;
// 2 + 4 * 6 = 26: lit on 2 to 7, dark on 8 to 13, lit on 14 to 19, dark on 20 to 25, and lit again
// on 26, where the marker stops.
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

constexpr double kIconRoom = 30;
constexpr double kWordsPadding = 8;
/// Halvings of the width, down to a fraction of a unit.
constexpr int kWidthSteps = 12;

}  // namespace

ToastMc::ToastMc(Seat seat, double textEnd, Rect noticePlate)
    : Clip(seat, drawToast),
      msg(add<TextField>({"msg", {kTextStart, 0, textEnd - kTextStart, box().h}}, art::kNote.in(art::kWhite).shrunk())),
      guest_effect_mc(add({"guest_effect_mc", {31, 2, 16, 16}}, drawGuestMarker)),
      notice_mc(add<art::PassingEffect>(
          {"notice_mc", noticePlate}, [this](Picture& picture, Rect box, int) { drawNoticePlate(picture, box, icon_); },
          art::PassingEffect::Motion::Dissolve)),
      noticeTxt(notice_mc.body().add<TextField>({"noticeTxt", wordsBox(noticePlate)}, kNoticeWords)) {
  guest_effect_mc.onEnter([this](int frame) {
    if (frame == kRestingFrame) guest_effect_mc.stop();
  });
  notice_mc.onStep([this](int frame) {
    // Frame 1 means the toast's own plate has finished. A notice with a plate of its own is left
    // alone, as this clip says nothing about its end.
    if (frame == 1 && showing_ && showing_->own) endShowing();
  });
}

void ToastMc::drawNoticePlate(Picture& picture, Rect box, art::Icon icon) {
  picture.rect(box, art::kIndigo, 8);
  art::drawIcon(picture, icon, {kIconRoom / 2 + 4, box.center().y}, art::kWood, 18);
}

Rect ToastMc::wordsBox(Rect plate) { return {kIconRoom, 0, plate.w - kIconRoom - kWordsPadding, plate.h}; }

void ToastMc::setWords(TextField& field, std::string_view words, Rect plate) {
  const Rect box = wordsBox(plate);
  const Typesetter& typesetter = field.stage().device().typesetter;
  const std::string text(words);
  const double height = typesetter.textHeight(text, field.style(), box.w);
  double tooNarrow = 0, wideEnough = box.w;
  // Halves the range between a width that adds lines and one that does not. A box of 254 is tried
  // at 127 first, and after 12 steps the two are 254 / 4096, about 0.06, apart.
  for (int step = 0; step < kWidthSteps; ++step) {
    const double width = (tooNarrow + wideEnough) / 2;
    if (typesetter.textHeight(text, field.style(), width) > height) {
      tooNarrow = width;
    } else {
      wideEnough = width;
    }
  }
  // wideEnough is the bound known to keep the height; the last width tried may not.
  field.resize(wideEnough, box.h);
  field.setText(words);
}

int ToastMc::tell(std::string_view words, art::Icon icon, int lastFrame) {
  // The words are copied because the notice may wait long after the caller's text is gone.
  return tell({.show = [this, words = std::string(words), icon, lastFrame] { showOwn(words, icon, lastFrame); },
               .end = [this] { notice_mc.show(1); }},
              true);
}

int ToastMc::tell(Teller teller, bool own) {
  // Numbers start at 1, so 0 never matches a notice at first.
  Told notice{++told_, std::move(teller), own};
  if (formOpen_ && formPresses_ == 0) {
    // Replaces a notice that was still waiting, whose show and end are then never called.
    waiting_ = std::move(notice);
  } else {
    start(std::move(notice));
  }
  return told_;
}

void ToastMc::end(int told) {
  if (waiting_ && waiting_->told == told) waiting_.reset();
  if (showing_ && showing_->told == told) endShowing();
}

void ToastMc::formSpeaks(bool open) {
  formOpen_ = open;
  if (open) return endShowing();
  // The slot is emptied before the start, so the same notice cannot be started again.
  if (waiting_) start(*std::exchange(waiting_, std::nullopt));
}

void ToastMc::start(Told notice) {
  // Ending the old notice makes the message visible, so the message is hidden only afterwards.
  endShowing();
  showing_ = std::move(notice);
  msg.visible = false;
  showing_->teller.show();
}

void ToastMc::endShowing() {
  msg.visible = true;
  // Taken out first, for ending it may tell the toast so.
  if (const std::optional<Told> ending = std::exchange(showing_, std::nullopt)) ending->teller.end();
}

void ToastMc::showOwn(const std::string& words, art::Icon icon, int lastFrame) {
  icon_ = icon;
  setWords(noticeTxt, words, notice_mc.box());
  // The plate's painter reads icon_, so a new icon needs a new drawing.
  notice_mc.body().redraw();
  notice_mc.playUntil(lastFrame);
}

}  // namespace solvane

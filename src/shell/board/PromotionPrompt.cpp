/*
 * Draws the promotion question with its answers, and shows or hides it by moving it. A derived
 * prompt adds the buttons through addChoice, then calls displayAt, which moves the panel into
 * place and passes the piece's current frame to each choice for its face. The prompt starts out
 * hidden, and displayFlg changes together with the place.
 */
#include "shell/board/PromotionPrompt.h"

#include <array>

#include "art/Panels.h"
#include "art/Pieces.h"

namespace solvane {
namespace {

using Choice = PromotionPrompt::Choice;

constexpr double kHiddenX = 500;
constexpr Rect kPanel{0, 0, 450, 136};
// Indexed by Choice::Kind, so the order must stay Promote, Decline, Cancel.
constexpr std::array kChoicePlaces{Rect{14, 50, 160, 72}, Rect{182, 50, 160, 72}, Rect{350, 50, 86, 72}};
constexpr Rect kFace{10, 8, 54, 56};

Painter choiceArt(Choice::Kind kind) {
  return [kind](Picture& picture, Rect box, int) {
    if (kind == Choice::Cancel) return art::drawButton(picture, box, art::secondary("やめる"));
    const bool promotes = kind == Choice::Promote;
    art::drawButton(picture, box, promotes ? art::primary("") : art::secondary(""));
    picture.text(promotes ? "成る" : "成らず", {kFace.right(), 0, box.w - kFace.right() - 6, box.h},
                 art::kStrong.sized(19).in(promotes ? art::kWhite : art::kIndigo).centered());
  };
}

void drawPrompt(Picture& picture, Rect, int) { art::drawPanel(picture, kPanel, "成りますか？"); }

}  // namespace

Choice::Choice(Seat seat, Kind kind, Action action)
    : Button(seat, choiceArt(kind), std::move(action)), kind_(kind), face_(add({"face", kFace}, art::drawPiece)) {
  // addChoice seats a button by name alone, so its place and size are set here.
  moveTo(kChoicePlaces[kind].origin());
  resize(kChoicePlaces[kind].w, kChoicePlaces[kind].h);
  // Cancel has a face clip like the others, but it is never seen.
  face_.visible = kind != Cancel;
}

// Expects the frame of the unpromoted side, because the promoted picture lies a fixed number of
// frames further on.
void Choice::showPiece(int plainFrame) { face_.show(plainFrame + (kind_ == Promote ? art::kPromotedFrames : 0)); }

PromotionPrompt::PromotionPrompt(Seat seat) : AppClip(seat, drawPrompt) { unDisplay(); }

void PromotionPrompt::displayAt(Point place, const Clip* piece) {
  displayFlg = true;
  moveTo(place);
  // Without a piece the prompt still opens, and the faces stay as they were.
  if (!piece) return;
  for (Choice& choice : choices_) choice.showPiece(piece->currentFrame());
}

void PromotionPrompt::unDisplay() {
  displayFlg = false;
  x = kHiddenX;
}

}  // namespace solvane

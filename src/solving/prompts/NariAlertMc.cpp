#include "solving/prompts/NariAlertMc.h"

#include "art/Button.h"
#include "art/Panels.h"
#include "art/Pieces.h"
#include "shell/Solvane.h"
#include "solving/board/KomaAllMc.h"
#include "solving/board/ShogibanMc.h"

namespace solvane {
namespace {

constexpr double kShownX = 15;
constexpr double kHiddenX = 500;
constexpr double kLowY = 480;
constexpr double kHighY = 200;

constexpr Rect kPanel{0, 0, 450, 136};
constexpr Rect kPromote{14, 50, 160, 72};
constexpr Rect kDecline{182, 50, 160, 72};
constexpr Rect kCancel{350, 50, 86, 72};
constexpr Rect kFace{10, 8, 54, 56};

/// Leaves room on the left for the face that the piece would show.
Painter choice(art::ButtonLook look, std::string label, Color ink) {
  return [=](Picture& picture, Rect box, int) {
    art::drawButton(picture, box, look);
    picture.text(label, {kFace.right(), 0, box.w - kFace.right() - 6, box.h},
                 art::kStrong.sized(19).in(ink).centered());
  };
}

struct BtnNariMc : art::Button {
  BtnNariMc(Seat seat, Solvane& root)
      : Button(seat, choice(art::primary(""), "成る", art::kWhite), [&root] { root.shogiban_mc.onBtnNari(); }) {}
};

struct BtnFuNariMc : art::Button {
  BtnFuNariMc(Seat seat, Solvane& root)
      : Button(seat, choice(art::secondary(""), "成らず", art::kIndigo), [&root] { root.shogiban_mc.onBtnFuNari(); }) {}
};

struct BtnNariCancelMc : art::Button {
  BtnNariCancelMc(Seat seat, Solvane& root)
      : Button(seat, art::secondary("やめる"), [&root] { root.shogiban_mc.onBtnNariCancel(); }) {}
};

void drawPrompt(Picture& picture, Rect, int) { art::drawPanel(picture, kPanel, "成りますか？"); }

}  // namespace

NariAlertMc::NariAlertMc(Seat seat)
    : AppClip(seat, drawPrompt),
      promotedFace_(add<BtnNariMc>({"btn_nari_mc", kPromote}, root()).add({"face", kFace}, art::drawPiece)),
      plainFace_(add<BtnFuNariMc>({"btn_funari_mc", kDecline}, root()).add({"face", kFace}, art::drawPiece)) {
  add<BtnNariCancelMc>({"btn_nari_cancel_mc", kCancel}, root());
  unDisplay();
}

void NariAlertMc::display(bool upperHalf) {
  displayFlg = true;
  moveTo({kShownX, upperHalf ? kLowY : kHighY});
  if (const KomaAllMc* piece = root().shogiban_mc.answerMgr.selectionKoma) {
    plainFace_.show(piece->currentFrame());
    promotedFace_.show(piece->currentFrame() + art::kPromotedFrames);
  }
}

void NariAlertMc::unDisplay() {
  displayFlg = false;
  x = kHiddenX;
}

}  // namespace solvane

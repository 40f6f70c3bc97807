/*
 * Draws the four-row chooser and puts it away from the selected piece. The clip's own frame holds
 * the piece's corner and the board design, while the frame of the inner clip holds the piece kind.
 * Entering a frame moves and redraws the rows, and a press is handed to the board, which works out
 * the row from the height.
 */
#include "create/editor/KomaRollMc.h"

#include "art/Panels.h"
#include "art/Pieces.h"
#include "create/editor/ShogibanCreateMc.h"
#include "shell/Solvane.h"
#include "shell/SolvaneUtil.h"

namespace solvane {
namespace {

// Narrow enough to cover no more than the edge file.
constexpr double kWidth = 66;
constexpr double kLeftX = 3;
constexpr double kRightX = 411;
constexpr int kRows = 4;
constexpr const char* kRowLabels[kRows]{"攻方", "攻方・成", "玉方", "玉方・成"};
constexpr auto kCannotPromote = "成れません";

/// A promoted row of a piece that has no promoted side: shown, so that the rows keep their places, but off.
void drawUnavailableRow(Picture& picture, Rect row) {
  picture.rect(row.inset(3, 2), art::kOff, 4);
  picture.text(kCannotPromote, row, art::kCaption.sized(11).centered());
}

void drawRow(Picture& picture, Rect row, int face, const char* label) {
  art::drawPiece(picture, Rect::around(row.center() - Point{0, 6}, 39, 39), face);
  picture.text(label, {row.x, row.bottom() - 16, row.w, 15}, art::kCaption.sized(11).centered());
}

// Takes the design out of a frame: 7 becomes 2 (UpperRight), while 1 to 5 stay as they are.
int cornerOf(int frame) { return frame > KomaRollMc::LowerLeft ? frame - KomaRollMc::kSecondDesignFrames : frame; }

void drawRows(Picture& picture, Rect box, int kind, bool secondDesign) {
  art::drawPanel(picture, box);
  const bool promotes = SolvaneUtil::isNarikomaKind(kind);
  for (int index = 0; index < kRows; ++index) {
    const Rect row{0, index * KomaRollMc::kRowHeight, box.w, KomaRollMc::kRowHeight};
    const bool promoted = index % 2 == 1;
    const bool defender = index >= 2;
    if (index > 0) picture.rect({6, row.y, box.w - 12, 1}, art::kLine);
    if (promoted && !promotes) {
      drawUnavailableRow(picture, row);
      continue;
    }
    // The bools count as 0 or 1, so each adds its frame offset or nothing. The last row of a piece
    // that promotes adds both the promoted and the defender offset to the kind.
    const int face = kind + promoted * art::kPromotedFrames + defender * art::kDefenderFrames +
                     secondDesign * art::kSecondDesignFrames;
    drawRow(picture, row, face, kRowLabels[index]);
  }
}

}  // namespace

KomaRollMc::KomaRollMc(Seat seat, ShogibanCreateMc& board)
    : Clip(seat),
      koma_roll_select_mc(add({"koma_roll_select_mc", {0, 0, kWidth, kRows * kRowHeight}, Frames::from(UpperRight)},
                              [this](Picture& picture, Rect area, int kind) {
                                // The design is read from the outer clip at drawing time, since
                                // the inner clip's frame is taken up by the kind.
                                drawRows(picture, area, kind, currentFrame() > LowerLeft);
                              })),
      board_(board) {
  moveTo(kOrigin);
  onEnter([this](int frame) { placeRows(cornerOf(frame)); });
}

void KomaRollMc::placeRows(int frame) {
  const bool pieceOnRight = frame == UpperRight || frame == LowerRight;
  const bool pieceAbove = frame == UpperRight || frame == UpperLeft;
  // A piece at the upper right puts the rows at x 3 in the lower band, from -120 to 100. One at
  // the lower left puts them at x 411 in the upper band, from -350 to -130.
  koma_roll_select_mc.moveTo({pieceOnRight ? kLeftX : kRightX, pieceAbove ? kLowerBandTop : kUpperBandTop});
  // A change of design may leave the inner clip's frame and place as they were, so the picture has
  // to be redrawn explicitly.
  koma_roll_select_mc.redraw();
}

void KomaRollMc::showIn(Frame corner) {
  show(corner + (rootOf(*this).configDesignCode == 2 ? kSecondDesignFrames : 0));
}

void KomaRollMc::followDesign() {
  // The corner is extracted first because showIn adds the design offset again: frame 7 passed on
  // directly would become 12.
  if (currentFrame() != Hidden) showIn(static_cast<Frame>(cornerOf(currentFrame())));
}

void KomaRollMc::addListener() {
  onPressAt([this](Point point) { board_.onKomaRoll(point.x, point.y); });
}

}  // namespace solvane

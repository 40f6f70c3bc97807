/*
 * Builds the solving board: the constructor adds the drawn design first, then the edge rank names,
 * then one sign for each square. Layout rectangles are in stage coordinates, so `local` takes off
 * the clip's own offset before they are used here.
 */
#include "art/Boards.h"
#include "art/Panels.h"
#include "shell/Solvane.h"
#include "shell/board/BoardDesign.h"
#include "shell/board/PieceSet.h"
#include "solving/board/KomaAllMc.h"
#include "solving/board/MovableSignMc.h"
#include "solving/board/ShogibanMc.h"
#include "solving/board/SolvingLayout.h"

namespace solvane {
namespace {

/// Where the board's origin must lie for its taps to meet the pieces, which are the root's.
constexpr double kOriginY = SolvaneConst::KOMAY_START - SolvaneConst::BAN_START_Y;

// Undoes `y = kOriginY`, so that a square drawn in this clip falls on its stage place again.
constexpr Rect local(Rect onStage) { return onStage.moved(0, -kOriginY); }

void drawDesign(Picture& picture, Rect, int design) {
  const Rect hand = kSolvingLayout.handRow(false);
  art::drawBacking(picture, local(art::kScreenBand.united(art::kNewsBand)));
  art::drawBoard(picture, local(kSolvingLayout.squares()), design, art::RankNames::InEdgeSquares);
  art::drawHandTray(picture, local(hand.inset(-1, 0)), design);
}

}  // namespace

ShogibanMc::ShogibanMc(Seat seat)
    : AppClip(seat),
      shogiban_design_mc(add<BoardArt>({"shogiban_design_mc", box()}, drawDesign)),
      answerMgr(root()),
      reportClock_(add({"report_clock", {}})) {
  y = kOriginY;
  // The pieces are the root's, and lie above the whole board.
  addEdgeRankNames(shogiban_design_mc, local(kSolvingLayout.squares()), occupancyOf(root().kma));
  addSigns();
}

void ShogibanMc::addSigns() {
  for (int file = 1; file <= kBoardSide; ++file) {
    for (int rank = 1; rank <= kBoardSide; ++rank) {
      const Spot spot{"ms" + std::to_string(10 * file + rank), local(kSolvingLayout.square(file, rank))};
      signs_.append(add<MovableSignMc>(spot));
    }
  }
}

// Counts from 1 in the order of addSigns: file 1, rank 1 is 1, and file 2, rank 1 is kBoardSide +
// 1. Swapping the loops there would light the wrong squares.
Clip& ShogibanMc::ms(int file, int rank) const { return signs_[(file - 1) * kBoardSide + rank]; }

}  // namespace solvane

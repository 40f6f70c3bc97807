/*
 * Builds the board of the creator's-solution screen from its artwork, one clip per square and the
 * controller answerMgr. The layout gives its places in screen coordinates, and inBoard shifts them
 * into the clip's own. startAnswer hands the board, with the start position from setInfo, to the
 * controller; after addAnswerListener, presses go there too. The promotion prompt's answers close
 * the prompt before the controller acts.
 */
#include "create/sakui/ShogibanSakuiMc.h"

#include "art/Boards.h"
#include "create/CreationRecord.h"
#include "create/sakui/SakuiLayout.h"
#include "create/sakui/SakuiMc.h"
#include "create/sakui/SakuiPieces.h"
#include "shell/Solvane.h"
#include "shell/board/BoardDesign.h"
#include "stage/Picture.h"

namespace solvane {
namespace {

/// Here the controller's tap formula meets the places of the pieces.
constexpr Point kOrigin = inSakui({1, 118}).origin();
constexpr int kUnlit = 1;

// Takes off what moveTo(kOrigin) adds in the constructor, so a place from the layout ends up where
// the layout says.
constexpr Rect inBoard(Rect inScreen) { return inScreen.moved(-kOrigin.x, -kOrigin.y); }

void drawBoardAndHands(Picture& picture, Rect, int design) {
  // This tray is measured from its outermost slots, rook to pawn, while the other takes its whole
  // hand row.
  const Rect leftmost = kSakuiLayout.handSlot(SolvaneConst::KOMA_KIND_HISHA, true);
  const Rect rightmost = kSakuiLayout.handSlot(SolvaneConst::KOMA_KIND_FU, true);
  art::drawHandTray(picture, inBoard(leftmost.united(rightmost)), design, "");
  art::drawBoard(picture, inBoard(kSakuiLayout.squares()), design);
  art::drawHandTray(picture, inBoard(kSakuiLayout.handRow(false)), design);
}

// Paints nothing; the square is just an area that can be touched.
void drawSquareMark(Picture& picture, Rect square, int) { picture.touchArea(square); }

}  // namespace

ShogibanSakuiMc::ShogibanSakuiMc(Seat seat, SakuiMc& screen)
    : AppClip(seat),
      shogiban_design_mc(add<BoardArt>({"shogiban_design_mc"}, drawBoardAndHands)),
      answerMgr(screen),
      screen_(screen) {
  moveTo(kOrigin);
  for (int file = 1; file <= kBoardSide; ++file) {
    for (int rank = 1; rank <= kBoardSide; ++rank) {
      // The file comes first: ms12 is file 1, rank 2. The marks are appended in the same order,
      // rank by rank within a file.
      const std::string markName = "ms" + std::to_string(file) + std::to_string(rank);
      squareMarks_.append(add({markName, inBoard(kSakuiLayout.square(file, rank))}, drawSquareMark));
    }
  }
}

void ShogibanSakuiMc::setInfo(const CreationRecord& record) { csv = record.csv; }

void ShogibanSakuiMc::format() { screen_.formatPos(); }

void ShogibanSakuiMc::startAnswer() {
  // The controller needs the board's data before it starts.
  answerMgr.copyInfo(*this);
  answerMgr.startAnswer();
  shogiban_design_mc.show(root().configDesignCode);
}

void ShogibanSakuiMc::addAnswerListener() {
  onPressAt([this](Point point) { answerMgr.onShogibanClick(point.x, point.y); });
}

void ShogibanSakuiMc::onBtnNari() {
  screen_.nari_alert_mc.unDisplay();
  answerMgr.nari();
}

void ShogibanSakuiMc::onBtnFuNari() {
  screen_.nari_alert_mc.unDisplay();
  answerMgr.funari();
}

void ShogibanSakuiMc::onBtnNariCancel() {
  screen_.nari_alert_mc.unDisplay();
  // Taking the move back first sets the screen's pieces from the controller's tmpCsv, and then
  // lets the controller undo its own part.
  screen_.setDefaultKomaForSakui(answerMgr.tmpCsv);
  answerMgr.backKoma();
}

void ShogibanSakuiMc::formatMs() {
  for (Clip& mark : squareMarks_) mark.show(kUnlit);
}

}  // namespace solvane

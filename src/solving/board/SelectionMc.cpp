#include "solving/board/SelectionMc.h"

#include "art/Boards.h"
#include "shell/Solvane.h"
#include "solving/board/KomaAllMc.h"
#include "solving/board/ShogibanMc.h"
#include "solving/board/SolvingLayout.h"
#include "solving/prompts/NariAlertMc.h"

namespace solvane {
namespace {

constexpr double kAwayX = 600;
/// On the board the mark stands this much above its square.
constexpr double kLift = 1;

void drawMark(Picture& picture, Rect box, int) { art::drawSelectedSquare(picture, box.moved(0, kLift)); }

}  // namespace

SelectionMc::SelectionMc(Seat seat) : AppClip(seat, drawMark) {
  resize(kSolvingLayout.pitch.x, kSolvingLayout.pitch.y);
  unDisplay();
  onClick([this] { onTap(); });
}

void SelectionMc::setLocation(std::string_view xybn, int komaNumber) {
  moveTo({KomaAllMc::getX(komaNumber, xybn), KomaAllMc::getY(xybn) - (xybn.starts_with('0') ? 0 : kLift)});
}

void SelectionMc::setLocationXy(int file, int rank) {
  moveTo(kSolvingLayout.square(file, rank).moved(0, -kLift).origin());
}

void SelectionMc::unDisplay() { x = kAwayX; }

void SelectionMc::onTap() {
  // The move that waits for the prompt still needs to know where it came from.
  if (!root().nari_alert_mc.displayFlg) root().shogiban_mc.answerMgr.backKoma();
}

}  // namespace solvane

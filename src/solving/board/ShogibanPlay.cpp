/*
 * Runs the play of a work: presses go to `answerMgr`, and a frame listener steps its timer and its
 * three delays. A delay runs while its counter in `answerMgr` is not 0, and when it ends the
 * matching follow-up there is called. The answers to the promotion prompt and the lighting of the
 * squares are handled here too.
 */
#include "shell/Solvane.h"
#include "solving/board/KomaAllMc.h"
#include "solving/board/MovableSignMc.h"
#include "solving/board/ShogibanMc.h"
#include "solving/prompts/NariAlertMc.h"

namespace solvane {
namespace {

// The delays, in frames.
constexpr int kVerdictDelay = 20;
constexpr int kWrongMoveDelay = 25;
constexpr int kReplyDelay = 25;
constexpr int kDelayWithLight = 10;

constexpr int kSquaresNotLit = 2;

}  // namespace

void ShogibanMc::addAnswerListener() {
  onPressAt([this](Point tap) { answerMgr.onShogibanClick(tap.x, tap.y); });
  onEveryFrame([this] { doNormal(); });
}

void ShogibanMc::removeAnswerListener() {
  onPress(nullptr);
  onEveryFrame(nullptr);
}

void ShogibanMc::doNormal() {
  answerMgr.doTimer();
  doCollectCounter();
  doUncollectCounter();
  doGyokukataCounter();
}

// 0 means idle. A counter set to 1 with 20 frames ends on the 20th call, when it reaches 21, and
// goes back to 0 so that the follow-up runs once. A work with lights waits 10 frames, whichever
// delay it is.
bool ShogibanMc::stepDelay(int& counter, int frames) const {
  if (counter == 0 || ++counter <= (lightCount > 0 ? kDelayWithLight : frames)) return false;
  counter = 0;
  return true;
}

void ShogibanMc::doCollectCounter() {
  if (!stepDelay(answerMgr.collectCounter, kVerdictDelay)) return;
  festivalPlayFlg ? answerMgr.doCollectAfterForFestival() : answerMgr.doCollectAfter();
}

void ShogibanMc::doUncollectCounter() {
  if (stepDelay(answerMgr.uncollectCounter, kWrongMoveDelay)) answerMgr.unCollectAfter();
}

void ShogibanMc::doGyokukataCounter() {
  if (stepDelay(answerMgr.gyokukataCounter, kReplyDelay)) answerMgr.doGyokukataAfter();
}

void ShogibanMc::onKomaClick(const std::string& xybn, int komaNumber, int kind) {
  answerMgr.onKomaClick(xybn, komaNumber, kind);
}

void ShogibanMc::onBtnNari() {
  root().nari_alert_mc.unDisplay();
  answerMgr.nari();
}

void ShogibanMc::onBtnFuNari() {
  root().nari_alert_mc.unDisplay();
  answerMgr.funari();
}

void ShogibanMc::onBtnNariCancel() {
  root().setDefaultKoma(answerMgr.tmpCsv);
  answerMgr.backKoma();
  answerMgr.addAnswerListener();
}

void ShogibanMc::formatMs() {
  for (Clip& sign : signs_) sign.show(MovableSignMc::Neutral);
}

void ShogibanMc::lightMovable(const KomaAllMc& piece) {
  // The signs keep the frame they have, so none is turned Reachable here and no dot appears.
  if (root().configLightBanCode == kSquaresNotLit) return;
  for (int file = 1; file <= kBoardSide; ++file) {
    for (int rank = 1; rank <= kBoardSide; ++rank) {
      ms(file, rank).show(answerMgr.canGo(piece, file, rank) ? MovableSignMc::Reachable : MovableSignMc::Unreachable);
    }
  }
}

}  // namespace solvane

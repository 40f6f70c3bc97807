/*
 * Plays the solving board with stage taps alone, so that the app's own input handling judges each
 * move. A move is five digits: source file and rank (or 0 and a kind in hand), target file and
 * rank, and 1 to promote.
 */
#include "harness/Solving.h"

#include "shell/Solvane.h"
#include "solving/board/ShogibanMc.h"
#include "solving/board/SolvingLayout.h"
#include "solving/prompts/NariAlertMc.h"
#include "util/Text.h"

namespace solvane {
namespace {

// The counter comes by reference, as only the app's own one changes while the frames pass.
void waitOut(AppTest& app, const int& delayCounter) {
  while (delayCounter != 0) app.frames(1);
}

}  // namespace

Point squareAt(int file, int rank) { return kSolvingLayout.square(file, rank).center(); }

Point handSlotOf(int kind) { return kSolvingLayout.handSlot(kind, false).center(); }

void tapMove(AppTest& app, std::string_view move) {
  const auto digit = [move](std::size_t place) { return move.at(place) - '0'; };
  app.tap(digit(0) == 0 ? handSlotOf(digit(1)) : squareAt(digit(0), digit(1)));
  app.tap(squareAt(digit(2), digit(3)));
  if (app.root().nari_alert_mc.displayFlg)
    app.press(digit(4) == 1 ? "nari_alert_mc.BtnNariMc" : "nari_alert_mc.BtnFuNariMc");
}

void tapLine(AppTest& app, std::string_view line) {
  const std::vector<std::string> plies = split(line, "_");
  // Even plies are the solver's, and an empty one ends the walk.
  for (std::size_t ply = 0; ply < plies.size() && !plies[ply].empty(); ply += 2) {
    waitOut(app, app.root().shogiban_mc.answerMgr.gyokukataCounter);
    tapMove(app, plies[ply]);
  }
}

void solveByTaps(AppTest& app) {
  const AnswerMgr& judge = app.root().shogiban_mc.answerMgr;
  tapLine(app, join(judge.answerHand.at(0), "_"));
  EXPECT_NE(judge.collectCounter, 0) << "the stored line does not solve work " << judge.workId;
  waitOut(app, judge.collectCounter);
}

}  // namespace solvane

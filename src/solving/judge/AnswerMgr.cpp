/*
 * Sets up an attempt at the work on the board. The work is copied from the board, the stored
 * solution is cut into variations and those into plies, and the traces of the last attempt are
 * cleared. copyInfo has to come before startAnswer, because the cutting reads the copied texts and
 * the listeners are added through the board pointer that it sets.
 */
#include "solving/judge/AnswerMgr.h"

#include <algorithm>

#include "shell/Solvane.h"
#include "shell/SolvaneUtil.h"
#include "shell/home/MarqueeMc.h"
#include "solving/board/KomaAllMc.h"
#include "solving/board/SelectionMc.h"
#include "solving/board/ShogibanMc.h"
#include "solving/prompts/UnCollectDesMc.h"
#include "util/Text.h"

namespace solvane {
namespace {

/// A move string and its "_".
constexpr std::size_t kPlyLength = 6;
constexpr int kMostSeconds = 9999;

}  // namespace

void AnswerMgr::copyInfo(ShogibanMc& board) {
  shogibanMc = &board;
  workId = board.workId;
  unitId = board.unitId;
  csv = board.csv;
  progressCnt = board.progressCnt;
  answerCsv = board.answerCsv;
  title = board.title;
  level = board.level;
  arrayFlg = board.arrayFlg;
  lightCount = board.lightCount;
}

void AnswerMgr::startAnswer() {
  valueFormat();
  devideAnswerUnitCsv();
  devideHandAnswer();
  addAnswerListener();
  timerSecond = 0;
  timerCounter = 1;

  root_.placeNewsBar(false);
  // Read before it is emptied, because doCollectAfter puts this text back once the work is solved.
  oldMarqueeStr = root_.marquee_mc.marqueeTxt.text();
  root_.marquee_mc.marqueeTxt.setText("");
  designCode = SolvaneUtil::getConfigDesignCode(root_.store());
}

// answerHand and answerKindCnt are left alone, so unCollectAfter can restart the work and judge it
// without cutting the solution again.
void AnswerMgr::valueFormat() {
  tebanFlg = true;
  komaSelectionFlg = naruFlg = uncorrectFlg = false;
  selectionXybn.clear();
  selectionKoma = nullptr;
  selectionKomaNumber = selectionKomaKindNumber = selectionX = selectionY = 0;
  progress = doubletouch = 0;
  gyokukataCounter = uncollectCounter = collectCounter = 0;
  ansInfo.clear();
  ansproHands.clear();
  answerUnitCsv.clear();

  root_.selection_mc.unDisplay();
  formatArrows();
  root_.un_collect_des_mc.unDisplay();
}

void AnswerMgr::devideAnswerUnitCsv() {
  answerUnitCsv.clear();
  if (const std::size_t at = answerCsv.find('@'); at != 0 && at != std::string::npos) {
    answerUnitCsv = split(answerCsv, "@");
  } else if (progressCnt > 0) {
    // Without a separator, all variations have the same width: a progressCnt of 3 gives units of
    // 18 characters. The test for a count above 0 also keeps this loop from stepping by 0.
    const std::size_t unit = kPlyLength * progressCnt;
    for (std::size_t start = 0; start < answerCsv.size(); start += unit) {
      answerUnitCsv.push_back(answerCsv.substr(start, unit));
    }
  }
  answerKindCnt = static_cast<int>(answerUnitCsv.size());
}

void AnswerMgr::devideHandAnswer() {
  answerHand.clear();
  for (const std::string& variation : answerUnitCsv) answerHand.push_back(split(variation, "_"));
}

void AnswerMgr::doTimer() {
  // The counter starts at 1, so the first second takes one call fewer than FPS and each later one
  // takes FPS calls.
  if (++timerCounter < SolvaneConst::FPS) return;
  timerCounter = 0;
  timerSecond = std::min(timerSecond + 1, kMostSeconds);
}

void AnswerMgr::addAnswerListener() {
  for (KomaAllMc& piece : root_.kma) piece.addAnswerListener();
  shogibanMc->addAnswerListener();
}

void AnswerMgr::removeAnswerListener() {
  for (KomaAllMc& piece : root_.kma) piece.removeAnswerListener();
}

}  // namespace solvane

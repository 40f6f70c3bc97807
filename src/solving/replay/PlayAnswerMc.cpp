/*
 * Replays a solution from positions worked out in advance. `displayByWork` checks the start,
 * clears the old replay, plays the line once and shows step 0. From then on each step button goes
 * through `stepTo`, which picks a stored position and has pieces, marker, buttons and step text
 * redrawn from it.
 */
#include "solving/replay/PlayAnswerMc.h"

#include <algorithm>

#include "art/Button.h"
#include "comshogi/ShogiUtil.h"
#include "shell/Solvane.h"
#include "shell/board/PieceSet.h"
#include "solving/replay/ReplayPieces.h"
#include "solving/replay/WindowPlayCommentMc.h"

namespace solvane {
namespace {

/// Nothing for a malformed position, or for the empty board of a detail that has not loaded.
std::optional<Ban> startingBoard(std::string_view position) {
  // The format is checked before parsing, and a board that parses but has no piece on a square is
  // refused too.
  if (!isPositionString(position)) return std::nullopt;
  const auto isOnBoard = [](const Koma& koma) { return koma.xybn.xy().isOnBoard(); };
  auto ban = ShogiUtil::getBanByCsvAndTc(ShogiUtil::addGyoku(position), ShogiConst::TURN_CODE_SENTE);
  return ban && std::ranges::any_of(ban->pieces(), isOnBoard) ? ban : std::nullopt;
}

}  // namespace

// The start is checked before anything changes, so a refused position leaves the current replay as
// it was. `format` empties `ban`, so the start is assigned after it and before `playThrough`,
// which plays on from `ban`.
void PlayAnswerMc::displayByWork(std::string_view position, std::string_view line, int id) {
  const std::optional<Ban> start = startingBoard(position);
  if (!start) return;
  workId = id;
  window_play_comment_mc.prepareFor(id);
  display();
  format();
  deleteMochigomaStr();
  ban = *start;
  playThrough(line);
  stepTo(0);
  shogiban_mc.show(root().configDesignCode);
}

void PlayAnswerMc::display() {
  showScreen();
  root().lowerNewsLine();
  root().displayAd();
  root().rootPreLoad();
}

void PlayAnswerMc::unDisplay() {
  hideScreen();
  window_play_comment_mc.unDisplay();
  root().placeNewsBar(true);
}

void PlayAnswerMc::format() {
  progress = maxprogress = 0;
  ban = Ban();
  csv.clear();
  answerList.clear();
  csvList.clear();
  selectionList.clear();
}

// Leaves `csvList` one longer than `selectionList`: two moves give three positions, two targets
// and a `maxprogress` of 2. Empty parts of the line are skipped and not counted as steps, though
// they stay in `answerList`.
void PlayAnswerMc::playThrough(std::string_view line) {
  firstCsv = ban.csv;
  csvList.push_back(firstCsv);
  answerList = split(line, "_");
  for (const Xyxyn move : answerList) {
    if (move.empty()) continue;
    ban.moveByXyxyn(move);
    csvList.push_back(ban.csv);
    selectionList.push_back(move.to().str());
    ++maxprogress;
  }
}

void PlayAnswerMc::stepTo(int step) {
  if (csvList.empty()) return;
  // Clamping lets the handlers pass a step beyond either end: back from 0 asks for -1 and stays at
  // 0.
  progress = std::clamp(step, 0, maxprogress);
  csv = csvList[progress];
  setDisplay();
}

void PlayAnswerMc::setDisplay() {
  setKoma(csv);
  setSelection();
  setButton();
  stepTxt.setText(progress == 0 ? "初形" : std::to_string(progress) + "手目");
  stepTxt.affix("", " / 全" + std::to_string(maxprogress) + "手");
}

void PlayAnswerMc::setKoma(std::string_view position) {
  // The tallies are cleared first because pieces add themselves through `addMochigoma` when they
  // enter the hand; otherwise counts would grow with every step.
  formatMochigoma();
  komas = split(position, "_");
  layOut(ks, position);
  tellMochigoma();
}

void PlayAnswerMc::setSelection() {
  // Step 3 was reached by the third move, whose target is at index 2. Step 0 has no last move, so
  // the marker goes away.
  const Xy target = progress > 0 ? Xy(selectionList[progress - 1]) : Xy();
  target.isOnBoard() ? selection_mc.setLocationXy(target.x(), target.y()) : selection_mc.moveAway();
}

void PlayAnswerMc::setButton() {
  using art::Button;
  for (Clip* button : {&play_first, &play_back}) button->show(progress > 0 ? Button::Enabled : Button::Disabled);
  for (Clip* button : {&play_next, &play_last})
    button->show(progress < maxprogress ? Button::Enabled : Button::Disabled);
}

void PlayAnswerMc::onPlayBackPage() {
  unDisplay();
  root().displayAneAd();
}

void PlayAnswerMc::onPlayComment() { window_play_comment_mc.display(); }

}  // namespace solvane

/*
 * Fills a list row from an entry and decides what a press on it does. `tell` and `blank` set the
 * row's state, and the click handlers read it. Opening a work or its detail clears `displayFlg`,
 * so later presses do nothing until the row is told again. Deleting a bookmark goes from the
 * delete mark to the question, then to the request, and ends by emptying the list's cache so that
 * the page is fetched anew.
 */
#include "browse/list/WorkUnitMc.h"

#include "browse/list/WorklistMc.h"
#include "shell/Solvane.h"
#include "shell/title/TitleBarMc.h"
#include "solving/board/ShogibanMc.h"

namespace solvane {

using namespace SolvaneConst;

void WorkUnitMc::tell(const WorkListEntry& entry) {
  const bool told = root().configTitleDisplayCode == 1;
  workId = Number(entry.id).intOr(0);
  // Comes before `dress`, which colours the title by `answerable`.
  tellAnswerable(root().userLevel(), Number(entry.level), entry.ansflg);
  workidTxt.setText(entry.id);
  titleTxt.setText(told ? entry.title : "");
  authorTxt.setText(entry.author);
  lvTxt.setText(told ? entry.level : "?");
  if (isBookmark()) {
    delete_flg_mc.display();
  } else {
    doAnswerFlg(entry.ansflg);
  }
  dress();
}

void WorkUnitMc::blank() {
  show(Empty);
  displayFlg = deleteFlg = false;
  for (TextField* field : {&workidTxt, &titleTxt, &authorTxt, &lvTxt}) field->setText("");
  ansflg_mc.show(AnswerFlgMc::Unanswered);
  delete_flg_mc.unDisplay();
  btn_delete_yes_no_mc.unDisplay();
}

void WorkUnitMc::tellAnswerable(const Number& userLevel, const Number& workLevel, std::string_view ansflg) {
  // A solved work stays open whatever its level: a level 3 user can open a level 5 work if
  // `ansflg` is set, and otherwise finds it locked.
  displayFlg = answerable = userLevel >= workLevel || ansflg == FLG_ON;
  show(answerable ? Open : Locked);
}

void WorkUnitMc::doAnswerFlg(std::string_view ansflg) {
  ansflg_mc.show(ansflg == FLG_ON ? AnswerFlgMc::Answered : AnswerFlgMc::Unanswered);
}

bool WorkUnitMc::isBookmark() const { return root().worklist_mc.condition == WORKLIST_COND_BOOKMARK; }

void WorkUnitMc::onBtnClick() {
  if (!displayFlg || deleteFlg) {
    // When "no" has closed the question, this same press still reaches the row. It is swallowed
    // here and clears `deleteFlg`, so the next press opens the work. While the question is still
    // up the flag stays set.
    deleteFlg = deleteFlg && btn_delete_yes_no_mc.displayFlg;
    return;
  }
  root().title_bar_mc.show(TitleBarMc::Untitled);
  if (isBookmark()) return onAnswerFlgClick();

  displayFlg = false;
  root().recommendPlayFlg = false;
  root().shogiban_mc.unitId = unitId;
  root().displayWork(workId);
}

void WorkUnitMc::onAnswerFlgClick() {
  if (!answerable || !displayFlg) return;
  // A press on the mark reaches the row next, and the cleared flag stops `onBtnClick` from acting
  // on it.
  displayFlg = false;
  // Otherwise a solve that starts from the detail would not mark this row.
  root().recommendPlayFlg = false;
  root().displayWorkDetail(workId, unitId);
}

void WorkUnitMc::onBtnDeleteUnit() {
  deleteFlg = true;
  btn_delete_yes_no_mc.display();
}

void BtnDeleteYesNoMc::onBtnYesClick() { deleteBookmark(row_.workId); }

void BtnDeleteYesNoMc::deleteBookmark(int workId) {
  // Refused or not, the page that is fetched next shows whether the bookmark is gone.
  const auto complete = [this](const FormVars&) { onCompleteDeleteBookmark(); };
  loader.request({
      .path = URL_DELETE_BOOKMARK + std::to_string(workId),
      .loadingFlg = &loadingFlg,
      .onReply = complete,
      .onError = complete,
  });
}

void BtnDeleteYesNoMc::onCompleteDeleteBookmark() {
  row_.deleteFlg = false;
  unDisplay();
  WorklistMc& list = root().worklist_mc;
  if (list.condition != WORKLIST_COND_BOOKMARK) return;
  // Every cached page goes, not just the current one, because a removed bookmark shifts the works
  // on the pages after it.
  list.workData.clear();
  if (list.displayFlg) list.display();
}

}  // namespace solvane

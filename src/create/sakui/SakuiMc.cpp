/*
 * Keeps the line that a creator plays and sends it for registering. `display` loads the stored
 * line at ply 0; moves accepted by the board arrive through `exeProgressDecide`, and the step
 * buttons walk along what is recorded. `answerHand` may hold later moves, while the manager holds
 * the line up to the shown ply, and it is the manager's line that is sent. After a step,
 * `tellStep` redraws the pieces from the manager's position. The reply to a registration comes
 * later, when another creation may be open or this screen closed.
 */
#include "create/sakui/SakuiMc.h"

#include "art/Button.h"
#include "art/Effects.h"
#include "comshogi/ShogiUtil.h"
#include "create/CreateMc.h"
#include "create/panel/CreateTitleEditMc.h"
#include "create/sakui/SakuiPieces.h"
#include "create/sakui/SakuiSettingMc.h"
#include "create/sakui/ShogibanSakuiMc.h"
#include "shell/Solvane.h"
#include "shell/SolvaneUtil.h"
#include "shell/board/PieceSet.h"
#include "shell/common/EffectMc.h"

namespace solvane {
namespace {

using art::Button;
using SolvaneConst::FLG_OFF, SolvaneConst::FLG_ON;

/// As far as the text holds moves.
MoveList readLine(std::string_view line) {
  MoveList moves;
  for (const std::string& word : split(line, "_")) {
    // The length is tested first, so an `Xyxyn` is built only from a word of its own size. The
    // first bad word ends the line, because later moves build on it.
    if (word.size() != sizeof(Xyxyn) || !Xyxyn(word).to().isOnBoard()) break;
    moves.emplace_back(word);
  }
  return moves;
}

}  // namespace

SakuiMgr& SakuiMc::manager() const { return shogiban_sakui_mc.answerMgr; }

void SakuiMc::display(const std::string& position, std::string_view line) {
  showScreen();
  create_.create_title_edit_mc.unDisplayAnyCheck();
  create_.editFlg = false;
  root().displayWorkTitleBack();
  root().unDisplayWorkTitle();

  shogiban_sakui_mc.setInfo(create_.createDetailData);
  answerHand = readLine(line);
  // A stored line of five moves thus opens at its starting position, with forward enabled and back
  // disabled.
  progress = 0;
  setKoma(position);
  shogiban_sakui_mc.startAnswer();
  // Follows `startAnswer`, which gives the turn back to the attacker, as the turn chip is read
  // from the manager.
  exeButton();
  if (SolvaneUtil::getSakuiTutorialFlg(store()) == FLG_OFF) tutorial_mc.display();
}

void SakuiMc::unDisplay() {
  if (!displayFlg) return;
  hideScreen();
  // A reply still on its way now finds a different number and does not call `leave` for a later
  // visit.
  ++visit_;
  for (Popup* popup : {&confirm_teban_mc, &confirm_komaamari_mc, &confirm_not_checkmate_mc, &tutorial_mc}) {
    popup->unDisplay();
  }
  sakui_setting_mc.unDisplay();
  nari_alert_mc.unDisplay();

  // The line and the ply are emptied before `tellStep`, which then leaves the marker hidden and
  // disables both step buttons.
  answerHand.clear();
  answerCsv.clear();
  progress = 0;
  manager().playBack(0);
  tellStep();
}

void SakuiMc::leave() {
  unDisplay();
  root().displayTitleCreate(create_.createDetailData.name);
}

void SakuiMc::exeButton() {
  btn_play_next_mc.show(progress < std::ssize(answerHand) ? Button::Enabled : Button::Disabled);
  btn_play_back_mc.show(progress > 0 ? Button::Enabled : Button::Disabled);
  progressTxt.setText(std::to_string(progress) + "手");
  turn_mc.show(manager().turnCode);
}

void SakuiMc::playAlert(Clip& alert) {
  // The wanted alert is hidden too, so it starts afresh even if it was still playing.
  for (Clip* other : {&alert_check_mc, &alert_houchi_mc, &alert_not_check_mc}) other->show(Hidden);
  alert.play(art::PassingEffect::kStartFrame);
}

void SakuiMc::exeProgressDecide(int ply, Xyxyn move) {
  // With seven moves recorded and ply 3 shown, a new move comes as ply 4: three moves are kept,
  // the new one is added and the old moves 4 to 7 are gone. This happens even if the new move
  // equals the old fourth.
  answerHand.resize(ply - 1);
  answerHand.push_back(move);
  progress = ply;
  exeButton();
}

/// A move that waits at the prompt stands on the board but is not in the line.
void SakuiMc::dropWaitingMove() {
  if (nari_alert_mc.displayFlg) shogiban_sakui_mc.onBtnNariCancel();
}

void SakuiMc::onPlayNext() {
  if (sakui_setting_mc.displayFlg || progress >= std::ssize(answerHand)) return;
  dropWaitingMove();
  ++progress;
  manager().playNext(answerHand[progress - 1], progress);
  tellStep();
}

void SakuiMc::onPlayBack() {
  if (sakui_setting_mc.displayFlg || progress == 0) return;
  dropWaitingMove();
  manager().playBack(--progress);
  tellStep();
}

void SakuiMc::tellStep() {
  // The manager hid the marker while it stepped, so it is set again on the target of the last
  // move. Ply 0 has no last move.
  if (progress > 0) {
    const Xy target = answerHand[progress - 1].to();
    selection_mc.setLocationXy(target.x(), target.y());
  }
  setKoma(manager().csv);
  exeButton();
}

void SakuiMc::onSakuiSetting() {
  if (sakui_setting_mc.displayFlg) return sakui_setting_mc.unDisplay();
  dropWaitingMove();
  sakui_setting_mc.display();
}

Popup* SakuiMc::objection() const {
  using namespace ShogiUtil;
  // The attacker to move means an even number of plies, none included: a line of six moves stops
  // here.
  if (manager().tebanFlg) return &confirm_teban_mc;
  const auto ban = getBanByCsvAndTc(transCsv(addGyoku(manager().getNowCsv())), ShogiConst::TURN_CODE_GOTE);
  if (ban && ban->getAllMochigomaCount(ShogiConst::KOMA_SENTE) > 0) return &confirm_komaamari_mc;
  // A position that cannot be read also ends at the not-checkmate notice.
  return ban && ban->isCheckmateForResign() ? nullptr : &confirm_not_checkmate_mc;
}

void SakuiMc::onSakuiFinish() {
  // Taken before any notice opens, because the notice that can still register sends `answerCsv` as
  // it stands.
  answerCsv = manager().getAnsProHandString2();
  Popup* notice = objection();
  if (!notice) return registSakui(FLG_ON);
  notice->display();
  sakui_setting_mc.unDisplay();
}

bool SakuiMc::hasLineToSave() const {
  // At ply 0 nothing is saved, so the stored line is not replaced by an empty one. A stored line
  // of seven moves shown at ply 5 counts as different.
  return progress > 0 && manager().getAnsProHandString2() != create_.createDetailData.answer_csv;
}

void SakuiMc::onSakuiBack() {
  answerCsv = manager().getAnsProHandString2();
  // Saving does not close the screen by itself. The reply calls `leave` only when it reports a
  // finished line.
  hasLineToSave() ? registSakui(FLG_OFF) : leave();
}

void SakuiMc::onSakuiPlainBack() { leave(); }

void SakuiMc::registSakui(const std::string& finishFlg) {
  const std::string id = create_.createDetailData.id;
  const std::string position = create_.createDetailData.csv;

  // The id, position, line and visit are copied into the handler, since the members may have
  // changed by the time it runs. The data is stored under its id first; the screen is touched only
  // if that creation is still the one shown.
  const ReplyHandler onRegistered = [this, id, position, line = answerCsv, visit = visit_](const FormVars& reply) {
    if (reply.get("res") != FLG_ON) return;
    const std::string& finished = reply.get("finish_flg");
    create_.setSakuiData(id, position, line, finished);
    if (!create_.showsDetailOf(id)) return;
    root().effect_mc.doSave();
    create_.tellDetailControls();
    sakui_setting_mc.tellBackButton();
    if (finished == FLG_ON && visit == visit_) leave();
  };
  channels_.idle().request(
      {.path = SolvaneConst::URL_REGIST_SAKUI,
       .fields = {{"answer_csv", answerCsv}, {"finish_flg", finishFlg}, {"tumescene_id", id}, {"csv", position}},
       .onReply = onRegistered});
}

void SakuiMc::setKoma(const std::string& position) {
  csv = position;
  komas = split(csv, "_");
  // A short string is filled up with empty codes, so there is an entry for each piece.
  komas.resize(kPieceCount);
  shogiban_sakui_mc.format();
  layOut(ks, csv);
  // Comes after the layout, because a piece that enters a hand adds itself to the tallies.
  tellMochigoma();
}

bool SakuiMc::isExistAnyKoma(int file, int rank) const { return pieceAt(ks, file, rank) != nullptr; }

bool SakuiMc::isKomaExistBetween(std::string_view xybn, int file, int rank) const {
  return isAnyBetween(xybn, file, rank, std::bind_front(&SakuiMc::isExistAnyKoma, this));
}

}  // namespace solvane

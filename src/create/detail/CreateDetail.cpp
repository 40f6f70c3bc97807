/*
 * Shows one creation in the detail frame and decides which controls it offers. displayDetail
 * copies the cached row into createDetailData, and the title, board and controls are then drawn
 * from that copy. tellDetailControls can also run alone, which is how a reply updates the frame
 * without redrawing the board. The text buttons share one panel, whose pages open and close
 * through togglePage.
 */
#include "art/Effects.h"
#include "comshogi/ShogiUtil.h"
#include "create/CreateMc.h"
#include "create/detail/DetailControls.h"
#include "create/panel/CreateTitleEditMc.h"
#include "create/sakui/SakuiMc.h"
#include "shell/Solvane.h"
#include "util/Text.h"

namespace solvane {

using namespace SolvaneConst;
using art::Button;

namespace {

constexpr std::size_t kShortestComment = 2;
// Each letter is a code of its own, and one of them in the message is enough.
constexpr auto kPreDescriptionCodes = "enhuabcl";
constexpr auto kFestivalCode = "f";

int markIf(bool marked) { return marked ? MarkedButton::Marked : MarkedButton::Unmarked; }

/// What the author can do next, which also says why the send button is disabled.
std::string_view guideFor(const CreationRecord& record) {
  switch (record.status()) {
    case CreationRecord::Sent: return "審査の結果は、一覧を更新すると届きます。";
    case CreationRecord::Accepted: return "入選です！「入選を確認」を押してください。";
    case CreationRecord::Acknowledged: return "この作品は入選作として公開されています。";
    case CreationRecord::Unsent: break;
  }
  // These tests follow the order of the work: position, solution, comment. The first one that
  // fails is told. Together they match isAbleBtnCreateSend, so the last line appears just when an
  // unsent creation can be sent.
  if (record.csv == DEFAULT_CSV) return "まず「局面を編集」で駒を並べましょう。";
  if (record.finish_flg != FLG_ON) return "投稿するには、作意手順を詰みまで登録します。";
  if (characterCount(record.comment) < kShortestComment) return "投稿するには、2文字以上のコメントを書きます。";
  return record.hasMessage() ? "メッセージを読んでから、投稿し直せます。" : "投稿の準備ができました。";
}

}  // namespace

void CreateMc::onDisplayDetail(int row) {
  root().displayAd();
  unitId = row;
  displayDetail(row);
}

void CreateMc::displayDetail(int row) {
  // Comes before setDetailInfo, so that the former creation's panel and pieces are gone when
  // createDetailData is overwritten.
  closeCreation();
  newFlg = false;
  show(Detail);
  setDetailInfo(row);
  tellDetailDisplay();
}

void CreateMc::setDetailInfo(int row) {
  // This is a copy, so the detail outlives the list's cached pages. That is why changeCreation has
  // to change both. Without a cached row the former record stays.
  if (const CreationRecord* record = createData.row(page, row)) createDetailData = *record;
}

void CreateMc::tellDetailDisplay() {
  editFlg = false;
  root().displayTitleCreate(createDetailData.name);
  tellDetailControls();
  setDefaultKomaForDetail(createDetailData.csv);
  shogiban_design_detail_mc.show(root().configDesignCode);
}

void CreateMc::tellDetailControls() {
  const CreationRecord& record = createDetailData;
  const bool unsent = record.status() == CreationRecord::Unsent;
  idTxt.setText(record.id);
  guideTxt.setText(guideFor(record));
  editNoteTxt.setText(unsent ? "局面を変えて保存すると、作意手順とチェックの結果は消えます。"
                             : "投稿した作品の局面は、編集できません。");
  create_detail_status_mc.tell(record.status());
  btn_create_send_mc.show(isAbleBtnCreateSend() ? Button::Enabled : Button::Disabled);
  // Replaces the frame set just before. An accepted creation cannot be sent, so the same button
  // can lead to the description instead.
  if (isPreDescription()) btn_create_send_mc.show(BtnCreateSendMc::kPreDescription);
  // The code in the message wins over the fesng flag when a creation has both.
  fesng_mc.show(isFes() ? FesngMc::Code : isFesng() ? FesngMc::Mark : FesngMc::NoBadge);
  btn_create_scene_edit_mc.show(unsent ? Button::Enabled : Button::Disabled);
  btn_create_comment_mc.show(markIf(!record.comment.empty()));
  btn_create_progress.show(markIf(record.finish_flg == FLG_ON));
  btn_create_message_mc.show(markIf(record.hasMessage()));
  // The wishes can be changed once the creation has been sent, so an unsent one shows both toggles
  // locked.
  check_priority_mc.checked(!unsent, record.hope_priority);
  check_return_mc.checked(!unsent, record.user_reject);
}

bool CreateMc::isAbleBtnCreateSend() const {
  const CreationRecord& record = createDetailData;
  return characterCount(record.comment) >= kShortestComment && record.csv != DEFAULT_CSV &&
         record.status() == CreationRecord::Unsent && record.finish_flg == FLG_ON;
}

bool CreateMc::isPreDescription() const { return createDetailData.isAcceptedWith(kPreDescriptionCodes); }

bool CreateMc::isFes() const { return createDetailData.isAcceptedWith(kFestivalCode); }

bool CreateMc::isFesng() const {
  return createDetailData.status() != CreationRecord::Unsent && createDetailData.fesng == FLG_ON;
}

// While a page is open, a press on any button that comes here closes the panel, whichever page it
// asks for. With the title page open, the comment button first closes it, and a second press opens
// the comment.
bool CreateMc::togglePage(int panelFrame) {
  // The panel can have been closed from its own side, and a press must not be spent on closing it again.
  editFlg = !editFlg || create_title_edit_mc.currentFrame() == EDIT_NOTHING;
  create_title_edit_mc.displayFlg = editFlg;
  create_title_edit_mc.show(editFlg ? panelFrame : EDIT_NOTHING);
  return editFlg;
}

void CreateMc::onBtnCreateTitleEdit() {
  // The field is filled from the record at each opening, so text that was typed but not saved does
  // not come back.
  if (togglePage(EDIT_TITLE)) create_title_edit_mc.nameTxt.setText(createDetailData.name);
}

void CreateMc::onBtnCreateCommentEdit() {
  if (togglePage(EDIT_COMMENT)) create_title_edit_mc.commentTxt.setText(createDetailData.comment);
}

void CreateMc::onBtnCreateMessage() {
  if (togglePage(EDIT_MESSAGE)) create_title_edit_mc.messageTxt.setText(createDetailData.message);
}

void CreateMc::onBtnPreDescription() {
  if (togglePage(EDIT_PRE_DESCRIPTION)) create_title_edit_mc.displayPreDescription(createDetailData.pre_description);
}

void CreateMc::onBtnCreateAnyCheck() {
  CreateTitleEditMc& panel = create_title_edit_mc;
  // This page does not go through togglePage, so the press looks at the page itself and not at
  // editFlg.
  panel.currentFrame() == EDIT_ANY_CHECK ? panel.unDisplayAnyCheck() : panel.displayAnyCheck();
}

void CreateMc::onBtnCreateSend() {
  root().displayAd();
  // Tests the record again, whatever frame the button shows.
  if (!isAbleBtnCreateSend()) return;
  create_title_edit_mc.show(EDIT_SEND);
  create_title_edit_mc.messageTxt.setText(createDetailData.message);
}

void CreateMc::onCreateProgress() {
  const auto ban = ShogiUtil::getBanByCsvAndTc(createDetailData.csv, ShogiConst::TURN_CODE_SENTE);
  // Without a board from the csv there is nothing to enter a solution on.
  if (!ban) return;
  // A position for which isCheckByB holds plays the alert, and the solution view stays closed.
  if (ban->isCheckByB(ShogiConst::KOMA_GOTE)) return alert_ready_check_mc.play(art::PassingEffect::kStartFrame);
  sakui_mc.display(createDetailData.csv, createDetailData.answer_csv);
}

}  // namespace solvane

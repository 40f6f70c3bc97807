#include "create/CreateMc.h"
#include "create/editor/CreatePieces.h"
#include "create/editor/ShogibanCreateMc.h"
#include "shell/Solvane.h"
#include "shell/board/PieceSet.h"

namespace solvane {

using namespace SolvaneConst;

void CreateMc::startNewCreation() {
  newFlg = true;
  createDetailData = {};
  createDetailData.id = std::to_string(*maxId + 1);
  createDetailData.csv = DEFAULT_CSV;
  createDetailData.setStatus(CreationRecord::Unsent);
  openEditor("新しい作品");
}

void CreateMc::onBtnCreateSceneEdit() {
  root().displayAd();
  newFlg = false;
  openEditor("No." + createDetailData.id + ":" + createDetailData.name);
}

void CreateMc::openEditor(std::string_view title) {
  closeCreation();
  root().displayWorkTitleBack();
  root().unDisplayWorkTitle();
  beforeCsv = createDetailData.csv;
  show(Editor);
  titleTxt.setText(title);
  shogiban_create_mc.startEdit(createDetailData);
}

void CreateMc::onBtnCreateSave() {
  root().displayAd();
  if (const std::string csv = getCsv(); csv != beforeCsv) return savePosition(csv);
  newFlg ? onBtnBackClick() : displayDetail(unitId);
}

void CreateMc::savePosition(const std::string& csv) {
  const ReplyHandler onReply = [this, csv, id = createDetailData.id, isNew = newFlg,
                                visit = visit_](const FormVars& reply) {
    if (reply.get("res") != FLG_ON) return;
    if (isNew && visit != visit_) return noteLateNewCreation(id);
    changeCreation(id, [&](CreationRecord& record) { record.replacePosition(csv); });
    if (visit == visit_) return tellPositionSaved(csv);
    if (showsDetailOf(id)) displayDetail(unitId);
    if (currentFrame() == Editor && createDetailData.id == id) beforeCsv = csv;
  };
  // The id may be taken from now on, whether or not the reply comes.
  if (newFlg) listInDoubt_ = true;
  requestChange({.path = URL_SAVE_CREATE2, .fields = {{"csv", csv}}, .showsError = true, .onReply = onReply});
}

void CreateMc::tellPositionSaved(const std::string& csv) {
  beforeCsv = csv;
  // Pieces that were moved while the save was out wait in the editor for the next save.
  if (getCsv() != csv) return;
  newFlg ? displayCreateListInit() : displayDetail(unitId);
}

void CreateMc::noteLateNewCreation(const std::string& id) {
  listInDoubt_ = true;
  if (currentFrame() == List) onBtnReloadCreate();
  // Another new creation may have been started on a count that did not include this one yet.
  if (newFlg && createDetailData.id == id) createDetailData.id = std::to_string(Number(id).intOr(0) + 1);
}

void CreateMc::setDefaultKomaForCreate(std::string_view csv) {
  shogiban_create_mc.format();
  layOut(kca, csv);
  tellMochigoma();
}

void CreateMc::setDefaultKomaForDetail(std::string_view csv) {
  formatPos();
  layOut(kma, csv);
  tellMochigoma();
}

void CreateMc::tellMochigoma() { (currentFrame() == Editor ? editor_counts_mc : detail_counts_mc).tell(sentePos); }

std::string CreateMc::getCsv() const {
  std::string csv;
  for (const KomaAllForCreateMc& piece : kca) {
    PieceCode code = piece.code();
    if (code.inHand()) code.rank = 0;
    csv += code.text() + "_";
  }
  return csv;
}

}  // namespace solvane

#include "create/CreateMc.h"
#include "create/editor/CreatePieces.h"
#include "create/editor/ShogibanCreateMc.h"
#include "create/sakui/SakuiMc.h"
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
  const ReplyHandler onReply = [this, csv, id = createDetailData.id, visit = visit_](const FormVars& reply) {
    if (reply.get("res") != FLG_ON) return;
    changeCreation(id, [&](CreationRecord& record) { record.replacePosition(csv); });
    if (visit == visit_) return tellPositionSaved(csv);
    savingNew_ ? renewList() : tellLatePosition(id);
  };
  // A new creation's id may be taken from now on, and the reply to a save that this one replaces is never heard.
  if (newFlg || positionLoader_.isLoading()) listInDoubt_ = true;
  savingNew_ = newFlg;
  requestChange({.path = URL_SAVE_CREATE2,
                 .fields = {{"csv", csv}, {"id", createDetailData.id}},
                 .showsError = true,
                 .onReply = onReply},
                positionLoader_);
}

void CreateMc::tellPositionSaved(const std::string& csv) {
  beforeCsv = csv;
  // Pieces that were moved while the save was out wait in the editor for the next save.
  if (getCsv() != csv) return;
  newFlg ? displayCreateListInit() : displayDetail(unitId);
}

/// The author has left the editor without waiting, and may be at the same creation again.
void CreateMc::tellLatePosition(const std::string& id) {
  if (createDetailData.id == id) beforeCsv = createDetailData.csv;
  if (!showsDetailOf(id)) return;
  sakui_mc.unDisplay();
  closeIdlePanel();
  tellDetailDisplay();
}

void CreateMc::setDefaultKomaForCreate(std::string_view csv) {
  shogiban_create_mc.format();
  layOut(kca, csv);
  tellMochigoma();
}

void CreateMc::setDefaultKomaForDetail(std::string_view csv) {
  formatPos();
  for (KomaAllForCreateDetailMc& piece : kma) piece.hoseiFlg = true;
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

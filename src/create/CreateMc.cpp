/*
 * Moves the creation screen between its frames and keeps the open creation in step with its cached
 * list row. Entering, leaving and going back run closeCreation before the frame changes, so that
 * panel texts and pieces do not carry over to the next creation. Edits that arrive later go
 * through changeCreation, which finds the creation by id.
 */
#include "create/CreateMc.h"

#include "create/editor/ShogibanCreateMc.h"
#include "create/list/AuthorIntroMc.h"
#include "create/list/ConfirmCreateUpMc.h"
#include "create/panel/CreateTitleEditMc.h"
#include "create/sakui/SakuiMc.h"
#include "shell/Solvane.h"

namespace solvane {
namespace {

constexpr auto kEntryTitle = "創作作品一覧";
constexpr auto kReturnTitle = "創作一覧";

}  // namespace

void CreateMc::display() {
  closeCreation();
  root().rootPreLoad();
  showScreen(List);
  btn_intro_create_mc.show(art::Button::Disabled);
  author_intro_mc.unDisplay();
  confirm_create_up_mc.unDisplay();
  tellNewButton();
}

void CreateMc::unDisplay() {
  closeCreation();
  hideScreen();
}

void CreateMc::displayCreateListInit() {
  display();
  root().displayTitle(kEntryTitle);
  // Texts left here would become the base of the next save for the same id.
  textsOnTheWay_.clear();
  onBtnReloadCreate();
}

void CreateMc::onBtnBackClick() {
  root().displayAd();
  closeCreation();
  show(List);
  // A request without a reply has left the cache in doubt, so its pages go before
  // displayCreateList can draw them.
  if (listInDoubt_) forgetList();
  displayCreateList(page);
  root().displayTitle(kReturnTitle);
  tellNewButton();
}

void CreateMc::onBtnCreateDetailBack() {
  onBtnBackClick();
  // Replaces the title that onBtnBackClick has just set.
  root().displayTitle(kEntryTitle);
}

void CreateMc::closeCreation() {
  ++visit_;
  editFlg = false;
  create_title_edit_mc.blank();
  shogiban_create_mc.backKoma();
  sakui_mc.unDisplay();
}

void CreateMc::changeCreation(const std::string& id, const Change& change) {
  const auto isThatOne = [&id](const CreationRecord& record) { return record.id == id; };
  if (CreationRecord* row = createData.find(isThatOne)) change(*row);
  if (isThatOne(createDetailData)) change(createDetailData);

  if (!loader.isLoading()) return;
  loader.cancel();
  // canTurn refuses paging while this is set, and the cancelled fetch is not relied on to clear
  // it.
  loadingFlg = false;
  if (currentFrame() == List) getCreateListFacade();
}

bool CreateMc::showsDetailOf(const std::string& id) const {
  return currentFrame() == Detail && createDetailData.id == id;
}

void CreateMc::setSakuiData(const std::string& id, const std::string& csv, const std::string& line,
                            const std::string& finishFlg) {
  changeCreation(id, [&](CreationRecord& record) {
    if (record.csv != csv) return;
    record.answer_csv = line;
    record.finish_flg = finishFlg;
  });
}

}  // namespace solvane

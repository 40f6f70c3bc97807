/*
 * Moves the edit panel between its pages and keeps what is typed there until the screen saves it.
 * The screen's createDetailData is the source for check results and tags, and the user record is
 * the source for coins. The description text lives in its field while that tab is open and in
 * preDescription while the tag tab is, so selectTab() has to run before the field is refilled. The
 * paid checks are handed to the alert box, either as a question or with a stored result.
 */
#include "create/panel/CreateTitleEditMc.h"

#include "browse/tags/SettingTagWindow.h"
#include "create/CreateMc.h"
#include "create/panel/AlertAnyCheckMc.h"
#include "shell/Solvane.h"
#include "shell/coins/CoinWindowMc.h"
#include "shell/common/Buttons.h"

namespace solvane {

using namespace SolvaneConst;

void CreateTitleEditMc::blank() {
  hideScreen();
  for (TextField* field : std::initializer_list<TextField*>{&nameTxt, &commentTxt, &messageTxt, &preDescriptionTxt}) {
    field->setText("");
  }
  preDescription.clear();
  // With the description tab open, selectTab() copies the field into preDescription, so the field
  // must be empty by now or the old text would come back.
  selectTab(DescriptionTab);
  tellTags({});
  checkbox_mc.setChecked(false);
  alert_any_check_mc.onBtnClose();
  coin_window_mc.unDisplay();
}

void CreateTitleEditMc::onBtnClose() {
  screen_.editFlg = false;
  hideScreen();
}

// A finished check asks this before it takes over the panel. The send page is not counted, so a
// result may replace it.
bool CreateTitleEditMc::isEditing() const {
  return Frames{EDIT_TITLE, EDIT_COMMENT, EDIT_PRE_DESCRIPTION, kTagPage}.contains(currentFrame());
}

void CreateTitleEditMc::onYes() { screen_.sendCreate(check); }

void CreateTitleEditMc::onNo() { show(EDIT_NOTHING); }

// A balance equal to the price is enough: 5 coins pay for a price of 5.
bool CreateTitleEditMc::canPay(int price) const { return root().userRecord().number("tc") >= price; }

void CreateTitleEditMc::displayAnyCheck() {
  const CreationRecord& record = screen_.createDetailData;
  showScreen(EDIT_ANY_CHECK);
  coinTxt.setText(root().userRecord().get("tc"));
  btn_create_tumicheck.show(canPay(COIN_TUMECHECK) ? Offered : TooFewCoins);
  btn_create_samecheck.show(canPay(COIN_SAMECHECK) ? Offered : TooFewCoins);
  // These come after the coin test so that a known result replaces the mark chosen by the balance.
  if (record.tume_check == FLG_ON) btn_create_tumicheck.show(MateChecked);
  if (record.same_check == CreationRecord::kTwinFound) btn_create_samecheck.show(TwinFound);
}

void CreateTitleEditMc::onBtnCreateTumecheck() {
  const CreationRecord& record = screen_.createDetailData;
  if (!canPay(COIN_TUMECHECK)) return;
  if (record.tume_check != FLG_ON) return alert_any_check_mc.confirm(CREATE_CHECK_TUME);
  // finish2() shows whatever resultFugo holds, so the stored text has to be put there first.
  alert_any_check_mc.resultFugo = record.tume_str;
  alert_any_check_mc.finish2();
}

void CreateTitleEditMc::onBtnCreateSamecheck() {
  const CreationRecord& record = screen_.createDetailData;
  if (!canPay(COIN_SAMECHECK)) return;
  // Both outcomes count as done and show the stored text without a new request; any other value
  // leads to the question.
  const bool done = record.same_check == CreationRecord::kNoTwin || record.same_check == CreationRecord::kTwinFound;
  if (!done) return alert_any_check_mc.confirm(CREATE_CHECK_SAME);
  alert_any_check_mc.resultSameInfo = record.same_str;
  alert_any_check_mc.finishSame2();
}

void CreateTitleEditMc::onGetCoinRoot() { coin_window_mc.display(); }

void CreateTitleEditMc::displayPreDescription(std::string_view text) {
  preDescription = text;
  // The field is set as well as the member, because onMoveDescription() goes through selectTab(),
  // which may overwrite the member with the field's text.
  preDescriptionTxt.setText(text);
  onMoveDescription();
}

void CreateTitleEditMc::selectTab(Tab tab) {
  // Also on a press of the tab that is open already, which must not put an older text back.
  if (setDescriptionCode == DescriptionTab) preDescription = preDescriptionTxt.text();
  setDescriptionCode = tab;
  btn_description.show(tab == DescriptionTab ? Chosen : NotChosen);
  btn_tag.show(tab == TagTab ? Chosen : NotChosen);
}

void CreateTitleEditMc::onMoveDescription() {
  selectTab(DescriptionTab);
  show(EDIT_PRE_DESCRIPTION);
  preDescriptionTxt.setText(preDescription);
}

void CreateTitleEditMc::onMoveTag() {
  selectTab(TagTab);
  show(kTagPage);
  tellTags(screen_.createDetailData.pre_tags);
}

void CreateTitleEditMc::tellTags(const std::array<PreTag, kPreTagCount>& tags) {
  // Slots count from 1 and the array from 0, so slot 1 takes tags[0]. chosenTags() reverses this.
  for (int slot = 1; slot <= kPreTagCount; ++slot) selectionTag(slot, tags[slot - 1].id, tags[slot - 1].name);
}

void CreateTitleEditMc::onUnit2(int slot, int, const std::string& tagName, bool) {
  root().setting_tag_window.displayFromCreate(*this, slot, !tagName.empty());
}

bool CreateTitleEditMc::takesTag() const { return screen_.displayFlg && displayFlg; }

void CreateTitleEditMc::selectionTag(int slot, int id, const std::string& tagName) {
  unit[slot].tell(slot, id, tagName, false);
}

std::array<PreTag, kPreTagCount> CreateTitleEditMc::chosenTags() const {
  std::array<PreTag, kPreTagCount> tags;
  for (int slot = 1; slot <= kPreTagCount; ++slot) tags[slot - 1] = {unit[slot].id, unit[slot].tagName};
  return tags;
}

}  // namespace solvane

/*
 * Edits the tags of the work in the detail and saves them together. The detail calls awaitTags()
 * and later tagsArrived(); between the two, presses and saves are ignored. A press on a slot opens
 * the picker, which hands its choice to selectionTag(), and onSave() sends the slots as they then
 * stand.
 */
#include "browse/tags/DetailTagWindowMc.h"

#include "browse/detail/WorkDetailMc.h"
#include "browse/tags/SettingTagWindow.h"
#include "shell/Solvane.h"
#include "shell/common/Buttons.h"
#include "shell/common/EffectMc.h"
#include "shell/login/LoginMc.h"

namespace solvane {

using namespace SolvaneConst;

void DetailTagWindowMc::awaitTags() {
  unDisplay();
  // Cuts off a save still under way: its reply carries the older number, and finishSave() drops
  // it.
  ++revision_;
  loaded_ = changed_ = false;
  for (TagUnit2& unit : units) unit.tell(unit.unitNumber, 0, "", false);
}

void DetailTagWindowMc::tagsArrived() {
  loaded_ = true;
  tellSlots();
}

void DetailTagWindowMc::display() {
  Popup::display();
  tag_description_mc.show(mayEdit() ? MayEdit : LevelTooLow);
  for (TagUnit2& unit : units) unit.invite(mayEdit());
  markUnsaved(root().notTagSaveFlg || changed_);
  tellSlots();
  root().rootPreLoad();
}

bool DetailTagWindowMc::mayEdit() const { return root().userLevel() >= LEVEL_TAGS; }

void DetailTagWindowMc::tellSlots() {
  for (TagUnit2& unit : units) unit.tellFrom(root().workdetail_mc.tagData);
}

void DetailTagWindowMc::onUnit2(int slot, int, const std::string& tagName, bool locked) {
  // Until the tags arrive the slots are blank without being known to be empty, so they cannot be
  // changed. A locked tag opens for the work's author alone.
  if (!loaded_ || !mayEdit() || (locked && !root().workdetail_mc.authorFlg)) return;
  root().setting_tag_window.displayFromDetail(*this, slot, !tagName.empty());
}

bool DetailTagWindowMc::takesTag() const { return displayFlg && root().workdetail_mc.displayFlg; }

void DetailTagWindowMc::selectionTag(int slot, int id, const std::string& tagName) {
  WorkDetailMc& detail = root().workdetail_mc;
  // A tag set by the author becomes locked; an emptied slot, or a tag set by someone else, does
  // not.
  const bool locked = detail.authorFlg && !tagName.empty();
  detail.tagData.setRow(slot, {{"tag_id", id}, {"tag_name", tagName}, {"lock_flg", locked}});
  tellSlots();
  ++revision_;
  changed_ = true;
  markUnsaved(true);
  if (tagName.empty()) root().displayAneAdDetailTagSend();
}

void DetailTagWindowMc::onSave() {
  if (!loaded_) return;
  // The button shows the saved state at once, but changed_ stays as it is until the reply, so a
  // failed save can mark the slots unsaved again.
  markUnsaved(false);
  FormVars fields{{"work_id", root().workdetail_mc.workId}};
  for (int slot = 1; slot <= kSlots; ++slot) fields.set("tag" + std::to_string(slot), units[slot].id);
  const auto finish = [this, asked = revision_](bool saved) { finishSave(asked, saved); };
  loader.request({
      .path = URL_SETTING_TAG,
      .fields = fields,
      .route = CONNECT_ERROR_NORMAL,
      .onReply = [finish](const FormVars& reply) { finish(reply.number("res") == 1); },
      .onError = [finish](const FormVars&) { finish(false); },
      .onNoReply = [finish] { finish(false); },
  });
}

void DetailTagWindowMc::finishSave(int askedRevision, bool saved) {
  // If a save leaves at revision 3 and a change then makes it 4, the reply for 3 is dropped and
  // the slots stay marked unsaved.
  if (askedRevision != revision_ || !root().workdetail_mc.displayFlg) return;
  if (saved) {
    changed_ = false;
    root().effect_mc.doSave();
  }
  markUnsaved(changed_);
}

void DetailTagWindowMc::watchSave() {
  // When the loader still counts as loading but the login timer no longer runs, the button goes
  // back to what changed_ says.
  if (takesTag() && loader.isLoading() && !root().login_mc.timer_play_flg) markUnsaved(changed_);
}

void DetailTagWindowMc::markUnsaved(bool unsaved) {
  root().notTagSaveFlg = unsaved;
  btn_save_mc.show(unsaved ? BtnSaveMc::Unsaved : BtnSaveMc::Saved);
}

}  // namespace solvane

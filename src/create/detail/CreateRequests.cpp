/*
 * Sends changes of the open creation to the server and applies them when the reply comes. Each
 * operation keeps the creation's id in its reply handler, since another creation may be open by
 * then, and passes its request through requestChange. The handler updates the records through
 * changeCreation first, and then shows effects or closes the panel if that creation's detail is
 * still on screen. Text saves also share textsOnTheWay_, so that a save sent before an earlier
 * reply builds on the texts of that one.
 */
#include "create/CreateMc.h"
#include "create/panel/CreateTitleEditMc.h"
#include "shell/Solvane.h"
#include "shell/common/EffectMc.h"
#include "shell/title/TitleBarMc.h"

namespace solvane {

using namespace SolvaneConst;

namespace {

/// The server's "not in this status", which is not worth a notice.
constexpr int kErrorQuietRefusal = 9;

// For requests that do not set showsError. A session error is left out as well, because
// requestChange turns on checksSession.
ReplyHandler showUnlessQuiet(Solvane& root) {
  return [&root](const FormVars& reply) {
    const Number error = reply.number("error");
    if (error != kErrorQuietRefusal && error != ERROR_SESSION) root.effect_mc.connectError(EffectMc::Failure::Refused);
  };
}

}  // namespace

// What differs between the two wishes: where to send it, which reply key holds the value, which
// record field takes it, and the effects for on and off. requestWish does the rest for both.
struct CreateMc::Wish {
  const char* path;
  const char* replyKey;
  std::string CreationRecord::*field;
  int effectOn;
  int effectOff;
};

void CreateMc::requestChange(Request request, OrvoConnector& channel) {
  if (!request.fields.has("id")) {
    FormVars fields{{"id", createDetailData.id}};
    fields.merge(request.fields);
    request.fields = std::move(fields);
  }
  request.loadingFlg = &loadingFlg;
  request.route = CONNECT_ERROR_CREATELIST;
  request.checksSession = true;
  // Without a reply the server may have made the change or not, so the list is marked and
  // onBtnBackClick drops it later. The caller's own handler is moved into this one, as it would
  // otherwise be overwritten.
  request.onNoReply = [this, also = std::move(request.onNoReply)] {
    listInDoubt_ = true;
    if (also) also();
  };
  channel.request(std::move(request));
}

void CreateMc::closePanel() {
  editFlg = false;
  create_title_edit_mc.show(EDIT_NOTHING);
}

void CreateMc::closeIdlePanel() {
  if (!create_title_edit_mc.isEditing()) closePanel();
}

void CreateMc::onBtnCreateTitle() {
  root().displayAd();
  saveText(&CreationTexts::name, create_title_edit_mc.nameTxt);
}

void CreateMc::onBtnCreateComment() {
  root().displayAd();
  saveText(&CreationTexts::comment, create_title_edit_mc.commentTxt);
}

void CreateMc::onPreDescriptionSave() {
  CreateTitleEditMc& panel = create_title_edit_mc;
  // The two tabs share one save button but have separate requests.
  if (panel.setDescriptionCode == CreateTitleEditMc::TagTab) return savePreTags();
  // savePreTags later compares this with the record to see whether the description still has
  // unsaved text.
  panel.preDescription = panel.preDescriptionTxt.text();
  saveText(&CreationTexts::pre_description, panel.preDescriptionTxt);
}

void CreateMc::saveText(std::string CreationTexts::*text, const TextField& entry) {
  const std::string id = createDetailData.id;
  // The first save starts from the record; one sent while it is out starts from its texts. If the
  // name "A" is still out when the comment "B" is saved, the second request carries both. Built
  // from the record, it would send the old name back.
  CreationTexts& texts = textsOnTheWay_.try_emplace(id, createDetailData).first->second;
  texts.*text = entry.text();

  FormVars fields;
  fields.setText("title", texts.name);
  fields.setText("comment", texts.comment);
  fields.setText("pre_description", texts.pre_description);

  // Gives false when a later save has been sent.
  const auto settle = [this, id, texts] {
    // Erases the entry just when it still equals what this save sent. If a second save has changed
    // the texts since, the first reply finds other texts and erases nothing.
    return std::erase_if(textsOnTheWay_, [&](const auto& held) { return held.first == id && held.second == texts; }) >
           0;
  };
  const ReplyHandler onSaved = [this, id, texts, text, &entry, settle](const FormVars&) {
    // The reply to an earlier save can come last, and must not put the other texts back.
    changeCreation(id, [&, latest = settle()](CreationTexts& record) {
      record.*text = texts.*text;
      if (latest) record = texts;
    });
    if (!tellChangeOf(id)) return;
    // What has been typed since the save stays on its page.
    if (entry.isOnStage() && entry.text() == texts.*text) closePanel();
    root().effect_mc.doSave();
    root().title_bar_mc.titleTxt.setText(createDetailData.name);
  };
  // An error or a missing reply settles too, so that the next save does not build on texts the
  // server has not confirmed.
  requestChange({.path = URL_SAVE_DETAIL,
                 .fields = fields,
                 .showsError = true,
                 .onReply = onSaved,
                 .onError = [settle](const FormVars&) { settle(); },
                 .onNoReply = settle});
}

void CreateMc::savePreTags() {
  const auto tags = create_title_edit_mc.chosenTags();
  FormVars fields;
  // tags[0] goes out as "tag1". An empty slot is sent as id 0.
  for (int slot = 1; slot <= kPreTagCount; ++slot) fields.set("tag" + std::to_string(slot), tags[slot - 1].id);

  // The tags are copied at sending, so a choice made before the reply does not get into the
  // record.
  const ReplyHandler onSaved = [this, id = createDetailData.id, tags](const FormVars&) {
    changeCreation(id, [&](CreationRecord& record) { record.pre_tags = tags; });
    if (!showsDetailOf(id)) return;
    root().effect_mc.doSave();
    CreateTitleEditMc& panel = create_title_edit_mc;
    // If the author has moved to another page meanwhile, that page stays open.
    if (panel.currentFrame() != CreateTitleEditMc::kTagPage) return;
    // Closing would drop a description that was typed on the other tab and is not saved yet.
    panel.preDescription == createDetailData.pre_description ? closePanel() : panel.onMoveDescription();
  };
  requestChange({.path = URL_SAVE_TAG, .fields = fields, .showsError = true, .onReply = onSaved});
}

// With 3 unsent creations and 3 allowed, the reply makes the list be fetched again; with 2 of 3 it
// does not, as a slot was free already.
void CreateMc::sendCreate(int check) {
  const ReplyHandler onSent = [this, id = createDetailData.id](const FormVars&) {
    changeCreation(id, [](CreationRecord& record) {
      record.setStatus(CreationRecord::Sent);
      // Both wishes start as off, since their toggles become available with this status.
      record.hope_priority = record.user_reject = FLG_OFF;
    });
    // The send may have freed a slot, which the list would go on offering for coins.
    if (nosendWorkCount >= ableCount()) renewList();
    if (!tellChangeOf(id)) return;
    closeIdlePanel();
    root().effect_mc.doSend();
    root().displayAneAd2();
  };
  requestChange({.path = URL_SEND_CREATE2, .fields = {{"check", check}}, .showsError = true, .onReply = onSent});
}

void CreateMc::okCreate() {
  const ReplyHandler onAcknowledged = [this, id = createDetailData.id](const FormVars&) {
    changeCreation(id, [](CreationRecord& record) { record.setStatus(CreationRecord::Acknowledged); });
    if (!tellChangeOf(id)) return;
    closeIdlePanel();
    root().effect_mc.doOk();
  };
  // No showsError here, so that a quiet refusal passes without a notice.
  requestChange({.path = URL_OK_CREATE, .onReply = onAcknowledged, .onError = showUnlessQuiet(root())});
}

void CreateMc::onCheckPriority(int check) {
  requestWish({URL_CHECK_PRIORITY, "hope_priority", &CreationRecord::hope_priority, EffectMc::EFFECT_PRIORITY_ON,
               EffectMc::EFFECT_PRIORITY_OFF},
              check);
}

void CreateMc::onCheckReturn(int check) {
  requestWish({URL_CHECK_RETURN, "user_reject", &CreationRecord::user_reject, EffectMc::EFFECT_RETURN_ON,
               EffectMc::EFFECT_RETURN_OFF},
              check);
}

void CreateMc::requestWish(const Wish& wish, int check) {
  const ReplyHandler onNoted = [this, id = createDetailData.id, wish](const FormVars& reply) {
    // The reply's value counts, not the one asked for. If 1 was asked and the reply is not FLG_ON,
    // the off effect is shown.
    const std::string& value = reply.get(wish.replyKey);
    changeCreation(id, [&](CreationRecord& record) { record.*wish.field = value; });
    if (tellChangeOf(id)) root().effect_mc.show(value == FLG_ON ? wish.effectOn : wish.effectOff);
  };
  requestChange(
      {.path = wish.path, .fields = {{"check", check}}, .onReply = onNoted, .onError = showUnlessQuiet(root())});
}

bool CreateMc::tellChangeOf(const std::string& id) {
  // Without the page in the cache there are no rows to redraw.
  if (currentFrame() == List && createData.has(page)) tellGetCreateList();
  // The board is left alone, and so is editFlg, which tellDetailDisplay would clear while a page
  // may be open.
  if (showsDetailOf(id)) tellDetailControls();
  return showsDetailOf(id);
}

}  // namespace solvane

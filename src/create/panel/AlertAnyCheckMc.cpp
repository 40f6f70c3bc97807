/*
 * Takes a paid check from the question through the wait to its result, and stores the reply in the
 * creation it was asked about. confirm() sets checkCode and names the price, onYes() shows the
 * waiting page and sends the request, and a complete reply updates the coins and the record before
 * the result appears. Each request carries its own copy of id, csv and code, so a late reply is
 * matched against that copy and not against whatever is open by then. Checks bought earlier skip
 * the request and enter through finish2() or finishSame2().
 */
#include "create/panel/AlertAnyCheckMc.h"

#include "art/Panels.h"
#include "create/CreateMc.h"
#include "create/panel/CreateTitleEditMc.h"
#include "create/panel/Sheet.h"
#include "shell/Solvane.h"
#include "shell/SolvaneUtil.h"
#include "shell/common/Buttons.h"
#include "shell/common/EffectMc.h"

namespace solvane {

using namespace SolvaneConst;

namespace {

constexpr Rect kHeadline{26, 256, 428, 46};
constexpr Rect kRunning{26, 396, 428, 44};
constexpr Rect kQuestion{26, 400, 428, 72};
constexpr Point kEmblem{240, 364};

struct Wording {
  const char* question;
  int price;
  const char* running;
  const char* finished;
  const char* boughtEarlier;
};

// Every code but CREATE_CHECK_TUME, kNoCheck included, gets the wording of the same-position
// check.
Wording wordingOf(std::string_view code) {
  if (code == CREATE_CHECK_TUME) {
    return {"詰チェックを行いますか？", COIN_TUMECHECK, "詰チェック中...", "詰チェックを完了しました",
            "詰チェック済です"};
  }
  return {"同一作チェックを行いますか？", COIN_SAMECHECK, "同一作チェック中...", "同一作チェックを完了しました",
          "同一作チェック済です"};
}

void drawBox(Picture& picture, Rect, int frame) {
  if (frame == AlertAnyCheckMc::Hidden) return;
  art::drawPanel(picture, sheet::kPanel);
  if (frame == AlertAnyCheckMc::Result) art::drawWell(picture, sheet::kContent);
  if (frame == AlertAnyCheckMc::Confirming) art::drawIcon(picture, art::Icon::Coin, kEmblem, art::kGold, 44);
  if (frame != AlertAnyCheckMc::Running) return;
  art::drawIcon(picture, art::Icon::Clock, kEmblem, art::kIndigoLight, 44);
  picture.text("しばらくお待ちください。", kRunning.moved(0, 40), art::kNote.centered());
}

}  // namespace

AlertAnyCheckMc::AlertAnyCheckMc(Seat seat, CreateMc& screen)
    : AppClip(seat, drawBox),
      confirmTxt(add<TextField>({"confirmTxt", kQuestion, {Confirming}}, art::kStrong.centered().middle())),
      underTxt(add<TextField>({"underTxt", kRunning, {Running}}, art::kTitle.centered())),
      finishTxt(add<TextField>({"finishTxt", kHeadline, {Result}}, art::kTitle.centered().shrunk())),
      resultTxt(add<ScrollText>({"resultTxt", sheet::kContent.inset(10), {Result}}, art::kBody.wrapped())),
      screen_(screen) {
  add<BtnNoMc>({"no", sheet::kAnswers.column(0, 2, 12), {Confirming}}, *this);
  add<BtnYesMc>({"yes", sheet::kAnswers.column(1, 2, 12), {Confirming}}, *this);
  add<BtnCloseMc>({"btn_close_mc", sheet::kOneAnswer, {Result}}, *this, art::filled("閉じる"));
}

std::string AlertAnyCheckMc::getConfirmTextByCheckCode(std::string_view code) {
  const Wording wording = wordingOf(code);
  return std::string(wording.question) + "\r(" + std::to_string(wording.price) + " コイン消費します)";
}

std::string AlertAnyCheckMc::getUnderTextByCheckCode(std::string_view code) { return wordingOf(code).running; }

std::string AlertAnyCheckMc::getFinishTextByCheckCode(std::string_view code) { return wordingOf(code).finished; }

std::string AlertAnyCheckMc::getFinishTextByCheckCode2(std::string_view code) { return wordingOf(code).boughtEarlier; }

void AlertAnyCheckMc::confirm(std::string_view code) {
  checkCode = code;
  show(Confirming);
  confirmTxt.setText(getConfirmTextByCheckCode(code));
}

void AlertAnyCheckMc::under() {
  show(Running);
  underTxt.setText(getUnderTextByCheckCode(checkCode));
}

void AlertAnyCheckMc::finish() {
  showResult(CREATE_CHECK_TUME, getFinishTextByCheckCode(CREATE_CHECK_TUME), resultFugo);
}

void AlertAnyCheckMc::finishSame() {
  showResult(CREATE_CHECK_SAME, getFinishTextByCheckCode(CREATE_CHECK_SAME), resultSameInfo);
}

void AlertAnyCheckMc::finish2() {
  showResult(CREATE_CHECK_TUME, getFinishTextByCheckCode2(CREATE_CHECK_TUME), resultFugo);
}

void AlertAnyCheckMc::finishSame2() {
  showResult(CREATE_CHECK_SAME, getFinishTextByCheckCode2(CREATE_CHECK_SAME), resultSameInfo);
}

// The code is set here as well as in confirm(), because a result bought earlier is shown without a
// question before it.
void AlertAnyCheckMc::showResult(std::string_view code, const std::string& headline, const std::string& result) {
  checkCode = code;
  show(Result);
  finishTxt.setText(headline);
  resultTxt.setText(result);
}

// Serves as the answer No and as the panel's reset too. It does not cancel a running request: a
// reply that comes after closing still brings up its result if the same position is on screen.
void AlertAnyCheckMc::onBtnClose() {
  checkCode = kNoCheck;
  show(Hidden);
}

void AlertAnyCheckMc::onYes() {
  // The waiting page has to show before the request goes out, because fail() closes the box only
  // when it finds it on that page with the same code.
  under();
  checkCode == CREATE_CHECK_TUME ? tumecheck() : samecheck();
}

void AlertAnyCheckMc::tumecheck() { request(URL_CREATE_TUMECHECK, &AlertAnyCheckMc::tellTumecheck); }

void AlertAnyCheckMc::samecheck() { request(URL_CREATE_SAMECHECK, &AlertAnyCheckMc::tellSamecheck); }

void AlertAnyCheckMc::request(const char* path, Reader reader) {
  // Copied now, since the open creation, its position and checkCode can all change before the
  // reply arrives.
  const Subject subject{screen_.createDetailData.id, screen_.createDetailData.csv, checkCode};
  channels_.idle().checkRequest(
      {.path = path,
       .fields = {{"csv", subject.csv}, {"tumesceneId", subject.id}},
       .onReply = [this, reader, subject](const FormVars& reply) { (this->*reader)(reply, subject); },
       .onError = [this, subject](const FormVars&) { fail(subject, Failure::Refused); },
       .onNoReply = [this, subject] { fail(subject, Failure::NoReply); }});
}

void AlertAnyCheckMc::tellTumecheck(const FormVars& reply, const Subject& subject) {
  // All three values are tested before anything is stored, so a reply without a valid coin count
  // changes neither the coins nor the record.
  if (!reply.has("resultFugo") || !reply.has("tumeFlg") || !reply.number("remaindCoin").valid()) {
    return fail(subject, Failure::Refused);
  }
  resultFugo = SolvaneUtil::transReturnString(reply.text("resultFugo"));
  const auto change = [&](CreationRecord& creation) {
    creation.tume_check = reply.get("tumeFlg");
    creation.tume_str = resultFugo;
  };
  if (record(reply, subject, change)) finish();
}

void AlertAnyCheckMc::tellSamecheck(const FormVars& reply, const Subject& subject) {
  if (!reply.has("resultSameInfo") || !reply.has("sameFlg") || !reply.number("remaindCoin").valid()) {
    return fail(subject, Failure::Refused);
  }
  resultSameInfo = SolvaneUtil::transReturnString(reply.text("resultSameInfo"));
  const auto change = [&](CreationRecord& creation) {
    // An empty flag and 0 both mean that no twin exists; another value, such as 1, means that one
    // was found.
    const bool noTwin = reply.get("sameFlg").empty() || reply.number("sameFlg") == 0;
    creation.same_check = noTwin ? CreationRecord::kNoTwin : CreationRecord::kTwinFound;
    creation.same_str = resultSameInfo;
  };
  if (record(reply, subject, change)) finishSame();
}

bool AlertAnyCheckMc::record(const FormVars& reply, const Subject& subject, const CreateMc::Change& change) {
  // The balance belongs to the user and not to the creation, so it is stored even if the creation
  // was edited or closed meanwhile.
  root().userRecord().set("tc", reply.get("remaindCoin"));
  screen_.changeCreation(subject.id, [&](CreationRecord& creation) {
    // The id alone is not enough. If the position was edited while the check ran, the csv differs
    // and the result is dropped, because it describes the old position.
    if (creation.csv == subject.csv) change(creation);
  });
  if (!isShowing(subject)) return false;
  // The result does not push away a page with unsaved text; it waits on its own page.
  if (CreateTitleEditMc& panel = screen_.create_title_edit_mc; !panel.isEditing()) panel.displayAnyCheck();
  return true;
}

void AlertAnyCheckMc::fail(const Subject& subject, Failure failure) {
  // A failure for a position that is no longer shown passes silently. Otherwise the error appears,
  // but the box closes only if it is still waiting for this very check; a question or result
  // opened since then stays up.
  if (!isShowing(subject)) return;
  if (currentFrame() == Running && checkCode == subject.code) onBtnClose();
  root().effect_mc.connectError(failure);
}

bool AlertAnyCheckMc::isShowing(const Subject& subject) const {
  return screen_.showsDetailOf(subject.id) && screen_.createDetailData.csv == subject.csv;
}

}  // namespace solvane

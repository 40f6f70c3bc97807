/*
 * Opens the detail of a work, fetches its particulars and hands them to the panels around it.
 * displayWithTitle() empties the detail first and then sends the request, and applyReply() fills
 * it again when the answer comes. Both emptying and filling go through keepParticulars(), which
 * stores values, and tellParticulars(), which writes them to the fields. The description panel and
 * the bookmark popup read the stored values and write their changes back into them.
 */
#include "browse/detail/WorkDetailMc.h"

#include <limits>

#include "browse/authors/AuthorDetailMc.h"
#include "browse/comments/CommentPageListMc.h"
#include "browse/description/DescriptionMc.h"
#include "browse/detail/ConfirmDetailBookmarkMc.h"
#include "browse/detail/KomaAllForDetailMc.h"
#include "browse/ranking/WorkRankings.h"
#include "browse/tags/DetailTagWindowMc.h"
#include "browse/tags/SettingTagWindow.h"
#include "shell/Solvane.h"
#include "shell/board/PieceSet.h"
#include "shell/common/AlertWindowMc.h"
#include "shell/login/LoginMc.h"
#include "shell/title/TitleBarMc.h"
#include "solving/board/ShogibanMc.h"
#include "solving/replay/PlayAnswerMc.h"
#include "solving/result/CollectMc.h"

namespace solvane {

using namespace SolvaneConst;

namespace {

/// Leaves room for the user's own good or request to be added.
constexpr int kHighestCount = std::numeric_limits<int>::max() - 1;

// Every piece adds the text of a default PieceCode and an underscore, so the string also ends with
// a separator.
std::string allInDefendersHand() {
  std::string csv;
  for (int piece = 1; piece <= kPieceCount; ++piece) csv += PieceCode{}.text() + "_";
  return csv;
}

/// What stands for a missing time gets no unit.
void tellSeconds(TextField& field, const std::string& seconds) {
  // The suffix is set on each call because the field is reused, and a unit left from the previous
  // work would otherwise remain.
  field.affix("", Number(seconds).valid() ? " 秒" : "").setText(seconds);
}

FormVars readTags(const FormVars& reply) {
  FormVars tags;
  for (int slot = 1; slot <= DetailTagWindowMc::kSlots; ++slot) {
    const FormVars row = reply.row(slot);
    // Slots keep their numbers, so a reply with tags in rows 1 and 3 gives rows 1 and 3 with a gap
    // at 2.
    if (!row.has("tag_id")) continue;
    tags.setRow(slot,
                {{"tag_id", row.get("tag_id")}, {"tag_name", row.text("tag_name")}, {"lock_flg", row.get("lock_flg")}});
  }
  return tags;
}

}  // namespace

void WorkDetailMc::displayWithTitle(int id, const std::string& title, int row) {
  Solvane& app = root();
  app.title_bar_mc.show(TitleBarMc::Untitled);
  displayFlg = true;
  moveTo({WORKDETAIL_X, WORKDETAIL_Y});
  // Emptied before the request, so the previous work's figures do not stand under the new title
  // while the answer is awaited.
  forgetWork();
  app.displayAd();

  if (app.login_mc.getUserSessionKey().empty()) {
    app.alert_window_mc.tell("作品詳細を見るにはログインが必要です");
  } else {
    requestDetail(id);
  }
  workId = id;
  // The title comes from the caller and is not touched by the reply.
  titleTxt.setText(title);
  app.shogiban_mc.unitId = row;
  app.setting_tag_window.unDisplay();
}

// Closes the lists opened from the detail and moves it off the stage. workId keeps its value, so
// other code has to test displayFlg as well.
void WorkDetailMc::unDisplay() {
  comment_page_list_mc.unDisplay();
  timeranking_page_list_mc.unDisplay();
  clearranking_page_list_mc.unDisplay();
  displayFlg = false;
  x = kHiddenX;
  root().notTagSaveFlg = false;
}

void WorkDetailMc::forgetWork() {
  // An empty reply sets the flags to false and the author's code to 0, which the bookmark popup
  // takes as no author yet.
  keepParticulars({});
  tellParticulars({});
  // Must follow keepParticulars(), which has just overwritten csv from the empty reply.
  csv = allInDefendersHand();
  tellPreview();
  comment_page_list_mc.page = timeranking_page_list_mc.page = clearranking_page_list_mc.page = 1;
  detail_tag_window_mc.awaitTags();
}

void WorkDetailMc::requestDetail(int id) {
  loader.request({
      .path = URL_GET_WORKDETAIL + ("/" + std::to_string(id)),
      .fields = {{"work_id", id}},
      .loadingFlg = &loadingFlg,
      .route = CONNECT_ERROR_NORMAL,
      .onReply =
          [this, id](const FormVars& reply) {
            // An answer for a work the user has left is dropped, and one without a work number
            // leaves the detail empty.
            if (shows(id) && reply.has("workid")) applyReply(reply);
          },
  });
}

void WorkDetailMc::applyReply(const FormVars& reply) {
  root().unDisplayWorkTitle();
  keepParticulars(reply);
  tellParticulars(reply);
  tellPreview();
  // Comes after keepParticulars(), which has filled tagData by then.
  detail_tag_window_mc.tagsArrived();

  comment_page_list_mc.comment_page_list_data.clear();
  timeranking_page_list_mc.timeranking_page_list_data.clear();
  clearranking_page_list_mc.clearranking_page_list_data.clear();
  timeranking_page_list_mc.page = clearranking_page_list_mc.page = 1;
  root().login_mc.normalStatus();
  root().displayAd();
}

void WorkDetailMc::keepParticulars(const FormVars& reply) {
  authorCode = reply.number("authorcode").intOr(0);
  authorName = reply.text("authorname");
  csv = reply.get("csv");
  playCsv = reply.get("playcsv");
  mesecond = reply.get("mesecond");
  descriptionAuthor = reply.text("desau");
  descriptionAdmin = reply.text("desad");
  // A count of -3 becomes 0, and 2147483647 becomes 2147483646, so the one mark added later cannot
  // overflow it.
  goodCount = reply.number("gcnt").clamped(0, kHighestCount);
  requestCount = reply.number("rcnt").clamped(0, kHighestCount);
  authorFlg = reply.get("auflg") == FLG_ON;
  goodFlg = reply.get("gflg") == FLG_ON;
  requestFlg = reply.get("rflg") == FLG_ON;
  dbAuthorFlg = reply.get("dbau") == FLG_ON;
  dbWorkFlg = reply.get("dbwk") == FLG_ON;
  tagData = readTags(reply);
}

// Takes some values from the members and the rest from the reply, so keepParticulars() must have
// run with the same reply.
void WorkDetailMc::tellParticulars(const FormVars& reply) {
  workIdTxt.setText(reply.get("workid"));
  authornameTxt.setText(authorName);
  authorcodeTxt.setText(reply.get("authorcode"));
  levelTxt.setText(reply.get("level"));
  experienceTxt.setText(reply.get("experience"));
  answercntTxt.setText(reply.get("answercnt"));
  tellSeconds(avgsecondTxt, reply.get("avgsecond"));
  estimateTxt.setText(reply.get("estimate"));
  bookmarkTxt.setText(reply.get("bookmark"));
  progressTxt.setText(reply.get("progress"));
  updateTxt.setText(reply.text("workupdate"));
  tellSeconds(mesecondTxt, mesecond);
  btn_descrption_mc.show(descriptionAuthor.empty() && descriptionAdmin.empty() ? NoDescription : HasDescription);
}

void WorkDetailMc::tellPreview() {
  shogiban_for_detail_mc.show(root().configDesignCode);
  setDefaultKoma(csv);
}

void WorkDetailMc::setDefaultKoma(std::string_view position) {
  formatMochigoma();
  layOut(kda, position);
  tellMochigoma();
}

// Work 123 with the title Abc gives "No.123 Abc".
std::string WorkDetailMc::panelTitle() const { return "No." + std::to_string(workId) + " " + titleTxt.text(); }

void WorkDetailMc::onToAuthor() { root().author_detail_mc.displayByAuthorCode(authorCode); }

// The detail itself is passed as the Descriptions, and the panel copies that part of it.
void WorkDetailMc::onDescription() { root().description_mc.display(*this, workId); }

void WorkDetailMc::onCommenview() { comment_page_list_mc.display(workId); }

void WorkDetailMc::onTimerank() { timeranking_page_list_mc.display(workId); }

void WorkDetailMc::onClearrank() { clearranking_page_list_mc.display(workId); }

void WorkDetailMc::onWorkPlay() { root().play_answer_mc.displayByWork(csv, playCsv, workId); }

void WorkDetailMc::onDetailBookmark() { root().confirm_detail_bookmark_mc.display(); }

void WorkDetailMc::onTag() { detail_tag_window_mc.display(); }

void WorkDetailMc::onBtnClose() {
  if (root().collect_mc.loadingFlg) return;
  // Reset before going back, so a mark or description whose reply comes later no longer matches
  // this detail.
  workId = kNoWork;
  root().onBtnBacklist();
}

}  // namespace solvane

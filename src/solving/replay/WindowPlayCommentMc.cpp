/*
 * Lets the solver write a comment during the replay and posts it. `prepareFor` ties the window to
 * a work before it can be opened, and the send carries that work's number along, so that a reply
 * is matched with the work it was sent for, even if another is being replayed by then.
 */
#include "solving/replay/WindowPlayCommentMc.h"

#include "art/Button.h"
#include "art/Panels.h"
#include "browse/comments/CommentPageListMc.h"
#include "browse/detail/WorkDetailMc.h"
#include "shell/Solvane.h"
#include "shell/common/EffectMc.h"
#include "shell/login/LoginMc.h"
#include "solving/WorkComment.h"
#include "util/Text.h"

namespace solvane {

using namespace SolvaneConst;

namespace {

constexpr Rect kPanel{24, 220, 432, 300};
constexpr Rect kEntry{42, 276, 396, 160};
constexpr Rect kButtons{42, 452, 396, 48};

void drawWindow(Picture& picture, Rect) {
  art::drawScrim(picture);
  art::drawPanel(picture, kPanel, "コメントを書く");
}

struct BtnWriteMc : art::Button {
  BtnWriteMc(Seat seat, WindowPlayCommentMc& window)
      : Button(seat, art::primary("送信"), [&window] { window.onWrite(); }) {}
};

struct BtnCommentBackMc : art::Button {
  BtnCommentBackMc(Seat seat, WindowPlayCommentMc& window)
      : Button(seat, art::secondary("戻る"), [&window] { window.onCommentBack(); }) {}
};

}  // namespace

WindowPlayCommentMc::WindowPlayCommentMc(Seat seat)
    : Popup(seat, art::onFrames({Shown}, drawWindow)),
      commentTxt(
          add<EntryField>({"commentTxt", kEntry, {Shown}}, art::kBody, EntryField::Mode::Lines, art::drawEntry)) {
  commentTxt.limit(kLongestWorkComment).hint("作品の感想をどうぞ");
  add<BtnCommentBackMc>({"btn_comment_back_mc", kButtons.column(0, 2, 12), {Shown}}, *this);
  add<BtnWriteMc>({"btn_write_mc", kButtons.column(1, 2, 12), {Shown}}, *this);
}

// The comparison has to come before the new number is stored. Reopening the same work keeps the
// draft; another work starts with an empty field.
void WindowPlayCommentMc::prepareFor(int workId) {
  if (workId != workId_) commentTxt.setText("");
  workId_ = workId;
}

// The comment is percent-encoded before it goes into the form. `asked` copies the number now,
// because `workId_` may have changed when the reply comes.
void WindowPlayCommentMc::sendEstimate() {
  loader.request({
      .path = URL_SEND_COMMENT_ONLY,
      .fields = {{"work_id", workId_}, {"comment", percentEncode(commentTxt.text())}},
      .loadingFlg = &loadingFlg,
      .route = CONNECT_ERROR_NORMAL,
      .showsError = true,
      .onReply = [this, asked = workId_](const FormVars&) { onCompleteSendEstimateInfo(asked); },
  });
}

void WindowPlayCommentMc::onCompleteSendEstimateInfo(int workId) {
  Solvane& app = root();
  app.login_mc.normalStatus();
  // Drops the comment pages held for this work, which lack the new comment. This is done even when
  // the window has moved on to another work.
  if (app.workdetail_mc.displayFlg) app.workdetail_mc.comment_page_list_mc.comment_page_list_data.erase(workId);
  // A late reply for an earlier work must not erase the draft or close the window of the present
  // one.
  if (workId != workId_) return;
  commentTxt.setText("");
  unDisplay();
  if (app.workdetail_mc.shows(workId)) app.effect_mc.show(EffectMc::EFFECT_COMMENT_SENT);
}

}  // namespace solvane

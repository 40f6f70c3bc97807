/*
 * Lets the user bookmark, or stop bookmarking, the work in the detail or its author. A toggle
 * calls an on or off method, which takes the number from the detail and passes it to send() with
 * the matching save method. When the server agrees, recordWork() or recordAuthor() writes the new
 * state into the detail, announces it on the toggle and closes the popup. The popup keeps no
 * bookmark state of its own, so each opening reads it from the detail.
 */
#include "browse/detail/ConfirmDetailBookmarkMc.h"

#include "art/Panels.h"
#include "browse/detail/WorkDetailMc.h"
#include "shell/Solvane.h"
#include "shell/common/Buttons.h"

namespace solvane {

using namespace SolvaneConst;

namespace {

constexpr Rect kPanel{50, 290, 380, 200};
constexpr Rect kWorkButton{72, 350, 336, 52};
// The author's button runs from y 414 to 466, inside the panel, which ends at 490.
constexpr Rect kAuthorButton = kWorkButton.moved(0, 64);

void drawPopup(Picture& picture, Rect) {
  art::drawScrim(picture);
  art::drawPanel(picture, kPanel, "ブックマーク");
}

struct BtnDetailBookmarkWorkMc : BookmarkToggle {
  BtnDetailBookmarkWorkMc(Seat seat, ConfirmDetailBookmarkMc& popup)
      : BookmarkToggle(
            seat, "作品", [&popup] { popup.onWork(); }, [&popup] { popup.offWork(); }) {}
};

}  // namespace

ConfirmDetailBookmarkMc::ConfirmDetailBookmarkMc(Seat seat)
    : Popup(seat, art::onFrames({Shown}, drawPopup)),
      btn_db_work_mc(add<BtnDetailBookmarkWorkMc>({"btn_db_work_mc", kWorkButton, {Shown}}, *this)),
      btn_db_author_mc(add<BtnDetailBookmarkAuthorMc>({"btn_db_author_mc", kAuthorButton, {Shown}}, *this)) {
  add<BtnCloseMc>({"btn_close_mc", art::closeBoxOf(kPanel), {Shown}}, *this);
}

void ConfirmDetailBookmarkMc::display() {
  // The work number is known as soon as the detail opens, but the author's code stays 0 until the
  // reply has been applied, so the second test is what holds the popup back until then.
  if (!hasWork() || !hasAuthor()) return;
  Popup::display();
  btn_db_work_mc.tell(root().workdetail_mc.dbWorkFlg);
  btn_db_author_mc.tell(root().workdetail_mc.dbAuthorFlg);
}

bool ConfirmDetailBookmarkMc::hasWork() const {
  // The number alone is not enough, because unDisplay() of the detail hides it without resetting
  // workId.
  return root().workdetail_mc.displayFlg && root().workdetail_mc.workId != WorkDetailMc::kNoWork;
}

bool ConfirmDetailBookmarkMc::hasAuthor() const {
  return root().workdetail_mc.displayFlg && root().workdetail_mc.authorCode != 0;
}

void ConfirmDetailBookmarkMc::onWork() {
  if (hasWork()) bookmarkWork(root().workdetail_mc.workId);
}

void ConfirmDetailBookmarkMc::offWork() {
  if (hasWork()) bookmarkWorkOff(root().workdetail_mc.workId);
}

void ConfirmDetailBookmarkMc::onAuthor() {
  if (hasAuthor()) bookmarkAuthor(root().workdetail_mc.authorCode);
}

void ConfirmDetailBookmarkMc::offAuthor() {
  if (hasAuthor()) bookmarkAuthorOff(root().workdetail_mc.authorCode);
}

void ConfirmDetailBookmarkMc::bookmarkWork(int workId) {
  send(workLoader_, URL_BOOKMARK_WORK, "work_id", workId, &ConfirmDetailBookmarkMc::saveBookmarkWork);
}

void ConfirmDetailBookmarkMc::bookmarkWorkOff(int workId) {
  send(workLoader_, URL_BOOKMARK_WORK_OFF, "work_id", workId, &ConfirmDetailBookmarkMc::saveBookmarkWorkOff);
}

void ConfirmDetailBookmarkMc::bookmarkAuthor(int authorCode) {
  send(authorLoader_, URL_BOOKMARK_AUTHOR, "author_code", authorCode, &ConfirmDetailBookmarkMc::saveBookmarkAuthor);
}

void ConfirmDetailBookmarkMc::bookmarkAuthorOff(int authorCode) {
  send(authorLoader_, URL_BOOKMARK_AUTHOR_OFF, "author_code", authorCode,
       &ConfirmDetailBookmarkMc::saveBookmarkAuthorOff);
}

void ConfirmDetailBookmarkMc::send(OrvoConnector& channel, const char* path, std::string_view idField, int id,
                                   Save save) {
  // The press is dropped, not queued. The other button has its own channel and can still send.
  if (channel.awaitsReply()) return;
  channel.request({
      .path = path,
      .fields = {{idField, id}},
      .onReply =
          [this, id, save](const FormVars& reply) {
            // Any other answer changes nothing, so the detail keeps its flag and the popup stays
            // open.
            if (reply.get("res") == FLG_ON) (this->*save)(id);
          },
  });
}

void ConfirmDetailBookmarkMc::recordWork(int workId, bool bookmarked) {
  WorkDetailMc& detail = root().workdetail_mc;
  // The user may have opened another work while the request was out, and its flag must not take
  // this answer.
  if (!detail.shows(workId)) return;
  detail.dbWorkFlg = bookmarked;
  btn_db_work_mc.announce(bookmarked);
  unDisplay();
}

void ConfirmDetailBookmarkMc::recordAuthor(int authorCode, bool bookmarked) {
  // Cleared before the test below, because the author's bookmark has changed on the server
  // whichever work is now in the detail.
  root().authorDetail.clear();
  WorkDetailMc& detail = root().workdetail_mc;
  // The test compares authors, not works, so the answer still counts if the detail has moved to
  // another work by the same author.
  if (!detail.displayFlg || detail.authorCode != authorCode) return;
  detail.dbAuthorFlg = bookmarked;
  btn_db_author_mc.announce(bookmarked);
  unDisplay();
}

}  // namespace solvane

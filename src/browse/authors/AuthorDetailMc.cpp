/*
 * Fetches an author's record, keeps it in the root's authorDetail and fills the popup from there.
 * displayByAuthorCode starts the path: a cached record goes straight to tell, while a missing one
 * is requested through post, stored by saveAuthorDetail and then told. Bookmark changes travel on
 * a second channel and end in saveBookmark, which brings the cache, the work detail and the popup
 * into line.
 */
#include "browse/authors/AuthorDetailMc.h"

#include "browse/detail/WorkDetailMc.h"
#include "shell/Solvane.h"

namespace solvane {

using namespace SolvaneConst;

void AuthorDetailMc::displayByAuthorCode(int code) {
  authorCode = code;
  display();
  if (root().authorDetail.contains(code)) return tell();
  // Clears the previous author's figures, which would otherwise stand there until the reply.
  tellTexts({});
  btn_db_author_mc.reset();
  authorDetail(code);
}

void AuthorDetailMc::authorDetail(int code) {
  post(loader, URL_AUTHOR_DETAIL, code, &AuthorDetailMc::onCompleteAuthorDetail);
}

void AuthorDetailMc::bookmarkAuthor(int code) {
  // Setting and removing share this channel, so a press is dropped while either still waits for
  // its reply.
  if (!bookmarkLoader_.awaitsReply())
    post(bookmarkLoader_, URL_BOOKMARK_AUTHOR, code, &AuthorDetailMc::onCompleteBookmarkAuthor);
}

void AuthorDetailMc::bookmarkAuthorOff(int code) {
  if (!bookmarkLoader_.awaitsReply()) {
    post(bookmarkLoader_, URL_BOOKMARK_AUTHOR_OFF, code, &AuthorDetailMc::onCompleteBookmarkAuthorOff);
  }
}

void AuthorDetailMc::post(OrvoConnector& channel, const char* path, int code,
                          void (AuthorDetailMc::*complete)(int, const FormVars&)) {
  // The code is captured now, because authorCode may name another author by the time the reply
  // comes.
  channel.request({
      .path = path,
      .fields = {{"author_code", code}},
      .loadingFlg = &loadingFlg,
      .onReply = [this, code, complete](const FormVars& reply) { (this->*complete)(code, reply); },
  });
}

void AuthorDetailMc::saveAuthorDetail(int code, const FormVars& reply) {
  // Stored even if the popup has moved on to another author, so the next opening needs no request.
  root().authorDetail[code] = reply;
  if (shows(code)) tell();
}

void AuthorDetailMc::tell() {
  const auto cached = root().authorDetail.find(authorCode);
  if (cached == root().authorDetail.end()) return;
  const FormVars& record = cached->second;
  show(record.get("authorComment").empty() ? kNoIntroduction : int{Shown});
  tellTexts(record);
  btn_db_author_mc.tell(record.get("dbau") == FLG_ON);
}

void AuthorDetailMc::tellTexts(const FormVars& record) {
  nameTxt.setText(record.get("authorName"));
  authorcodeTxt.setText(record.get("authorCode"));
  workcntTxt.setText(record.get("workCount"));
  bcntTxt.setText(record.get("bookedCount"));
  authorCommentTxt.setText(record.get("authorComment"));
}

void AuthorDetailMc::saveBookmark(int code, bool bookmarked, const FormVars& reply) {
  if (reply.get("res") != FLG_ON) return;
  Solvane& app = root();
  if (app.workdetail_mc.authorCode == code) app.workdetail_mc.dbAuthorFlg = bookmarked;
  // Only an existing record is updated: a new entry with just these two fields would pass for a
  // whole record in displayByAuthorCode and leave the name blank.
  if (const auto cached = app.authorDetail.find(code); cached != app.authorDetail.end()) {
    cached->second.merge({{"bookedCount", reply.get("bookedCount")}, {"dbau", bookmarked}});
  }
  if (!shows(code)) return;
  btn_db_author_mc.announce(bookmarked);
  bcntTxt.setText(reply.get("bookedCount"));
}

void AuthorDetailMc::onDetailAuthorWork() {
  if (authorCode == 0) return;  // opened from a detail that does not know its author yet
  root().onAuthorWork(authorCode, nameTxt.text());
  unDisplay();
}

}  // namespace solvane

#include "browse/authors/AuthorDetailMc.h"

#include "browse/detail/WorkDetailMc.h"
#include "shell/Solvane.h"
#include "shell/common/EffectMc.h"

namespace solvane {

using namespace SolvaneConst;

void AuthorDetailMc::displayByAuthorCode(int code) {
  authorCode = code;
  display();
  if (root().authorDetail.contains(code)) return tell();
  tellTexts({});
  btn_db_author_mc.reset();
  authorDetail(code);
}

void AuthorDetailMc::post(const char* path, int code, void (AuthorDetailMc::*save)(int, const FormVars&)) {
  loader.request({
      .path = path,
      .fields = {{"author_code", code}},
      .loadingFlg = &loadingFlg,
      .onReply = [this, code, save](const FormVars& reply) { (this->*save)(code, reply); },
  });
}

void AuthorDetailMc::saveAuthorDetail(int code, const FormVars& reply) {
  root().authorDetail[code] = reply;
  if (shows(code)) tell();
}

void AuthorDetailMc::tell() {
  const FormVars& record = root().authorDetail.at(authorCode);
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
  if (const auto cached = app.authorDetail.find(code); cached != app.authorDetail.end()) {
    cached->second.merge({{"bookedCount", reply.get("bookedCount")}, {"dbau", bookmarked}});
  }
  if (!shows(code)) return;
  btn_db_author_mc.tell(bookmarked);
  bcntTxt.setText(reply.get("bookedCount"));
  app.effect_mc.show(bookmarked ? EffectMc::EFFECT_BOOKMARK_ON : EffectMc::EFFECT_BOOKMARK_OFF);
}

void AuthorDetailMc::onDetailAuthorWork() {
  root().onAuthorWork(authorCode, nameTxt.text());
  unDisplay();
}

}  // namespace solvane

#pragma once

#include "browse/authors/BookmarkToggle.h"
#include "shell/OrvoConnector.h"
#include "shell/common/Screen.h"
#include "stage/TextField.h"

namespace solvane {

/// An author's figures and introduction, over the author list or the work detail. The root caches what it has shown.
class AuthorDetailMc : public Popup {
 public:
  static constexpr int kNoIntroduction = 3;

  explicit AuthorDetailMc(Seat seat);

  TextField& nameTxt;
  TextField& authorcodeTxt;
  TextField& workcntTxt;
  TextField& bcntTxt;
  TextField& authorCommentTxt;
  BtnDetailBookmarkAuthorMc& btn_db_author_mc;

  int authorCode = 0;
  bool loadingFlg = false;

  void displayByAuthorCode(int code);
  void tell();
  void authorDetail(int code);
  void onCompleteAuthorDetail(int code, const FormVars& reply) { saveAuthorDetail(code, reply); }
  void saveAuthorDetail(int code, const FormVars& reply);

  void onAuthor() { bookmarkAuthor(authorCode); }
  void bookmarkAuthor(int code);
  void onCompleteBookmarkAuthor(int code, const FormVars& reply) { saveBookmarkAuthor(code, reply); }
  void saveBookmarkAuthor(int code, const FormVars& reply) { saveBookmark(code, true, reply); }

  void offAuthor() { bookmarkAuthorOff(authorCode); }
  void bookmarkAuthorOff(int code);
  void onCompleteBookmarkAuthorOff(int code, const FormVars& reply) { saveBookmarkAuthorOff(code, reply); }
  void saveBookmarkAuthorOff(int code, const FormVars& reply) { saveBookmark(code, false, reply); }

  void onDetailAuthorWork();

 private:
  bool shows(int code) const { return displayFlg && authorCode == code; }
  void tellTexts(const FormVars& record);
  /// Asks about that author on that channel, and gives `complete` the same code with the reply.
  void post(OrvoConnector& channel, const char* path, int code, void (AuthorDetailMc::*complete)(int, const FormVars&));
  void saveBookmark(int code, bool bookmarked, const FormVars& reply);

  OrvoConnector loader{*this};
  /// Apart, so that opening another author does not end a bookmark's request, whose reply tells what the server holds.
  OrvoConnector bookmarkLoader_{*this};
};

}  // namespace solvane

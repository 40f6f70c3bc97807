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
  void saveAuthorDetail(int code, const FormVars& reply);

  void onAuthor() { bookmarkAuthor(authorCode); }
  void offAuthor() { bookmarkAuthorOff(authorCode); }
  void bookmarkAuthor(int code) { changeBookmark(code, true); }
  void bookmarkAuthorOff(int code) { changeBookmark(code, false); }
  void onDetailAuthorWork();

 private:
  bool shows(int code) const { return displayFlg && authorCode == code; }
  void tellTexts(const FormVars& record);
  void changeBookmark(int code, bool bookmarked);
  void saveBookmark(int code, bool bookmarked, const FormVars& reply);

  OrvoConnector loader{*this};
};

}  // namespace solvane

#pragma once

#include "browse/authors/BookmarkToggle.h"
#include "shell/OrvoConnector.h"
#include "shell/common/Screen.h"

namespace solvane {

/// Bookmarks the work in the detail, or its author. What is bookmarked is kept by the detail.
class ConfirmDetailBookmarkMc : public Popup {
 public:
  explicit ConfirmDetailBookmarkMc(Seat seat);

  BookmarkToggle& btn_db_work_mc;
  BookmarkToggle& btn_db_author_mc;

  /// Whether a request of the popup is out.
  bool loadingFlg() const { return workLoader_.isLoading() || authorLoader_.isLoading(); }

  /// Does nothing until the detail has heard from the server.
  void display() override;

  void onWork();
  void offWork();
  void onAuthor();
  void offAuthor();

  void bookmarkWork(int workId);
  void bookmarkWorkOff(int workId);
  void bookmarkAuthor(int authorCode);
  void bookmarkAuthorOff(int authorCode);

  void saveBookmarkWork(int workId) { recordWork(workId, true); }
  void saveBookmarkWorkOff(int workId) { recordWork(workId, false); }
  void saveBookmarkAuthor(int authorCode) { recordAuthor(authorCode, true); }
  void saveBookmarkAuthorOff(int authorCode) { recordAuthor(authorCode, false); }

 private:
  using Save = void (ConfirmDetailBookmarkMc::*)(int id);

  bool hasWork() const;
  bool hasAuthor() const;
  /// Calls `save` if the server agrees. A press while the same button's request is out does nothing.
  void send(OrvoConnector& channel, const char* path, std::string_view idField, int id, Save save);
  void recordWork(int workId, bool bookmarked);
  void recordAuthor(int authorCode, bool bookmarked);

  /// The work and its author each have a channel, so that a press on one button does not end the other's request,
  /// whose reply tells what the server holds.
  OrvoConnector workLoader_{*this};
  OrvoConnector authorLoader_{*this};
};

}  // namespace solvane

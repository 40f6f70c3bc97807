#pragma once

#include "art/Button.h"
#include "shell/SolvaneConst.h"

namespace solvane {

/// Sets or removes a bookmark. It changes its look only when told to, and ignores presses until it has been.
class BookmarkToggle : public art::Button {
 public:
  enum Frame { NotBookmarked = 1, Bookmarked = 2 };

  /// `subject` names what is bookmarked, as in "作者".
  BookmarkToggle(Seat seat, const std::string& subject, Action on, Action off);

  bool displayFlg = false;
  int displayCode = SolvaneConst::DISPLAYCODE_NOREADY;

  void display() { tell(false); }
  void displayReady() { tell(true); }
  void tell(bool bookmarked);
  /// Tells of a change that the server has made, with its effect.
  void announce(bool bookmarked);
  /// Until the next `tell`, it is not known whether the bookmark is set.
  void reset();
};

struct BtnDetailBookmarkAuthorMc : BookmarkToggle {
  BtnDetailBookmarkAuthorMc(Seat seat, auto& holder)
      : BookmarkToggle(
            seat, "作者", [&holder] { holder.onAuthor(); }, [&holder] { holder.offAuthor(); }) {}
};

}  // namespace solvane

#pragma once

#include "shell/OrvoConnector.h"
#include "shell/common/PageCache.h"
#include "shell/common/Paging.h"

namespace solvane {

struct AuthorListEntry {
  std::string id;
  std::string name;
  std::string workcnt;
};

/// A row of the author list.
class AuthorUnitMc : public AppClip {
 public:
  enum Frame { Filled = 1, Loading = 3, Empty = 4 };

  explicit AuthorUnitMc(Seat seat);

  TextField& authorcodeTxt;
  TextField& nameTxt;
  TextField& workcntTxt;

  bool displayFlg = false;
  int authorCode = 0;
  /// What the last press handed to the root: `authorCode`, `authorName` and `workCount`.
  FormVars data;

  void display(const AuthorListEntry& author);
  void unDisplay(Frame look);

 private:
  void open();
};

struct PageAuthorListMc : PageIndicator {
  using PageIndicator::PageIndicator;
};

/// All authors, or those that the user has bookmarked.
class AuthorListMc : public PagedScreen {
 public:
  static constexpr int PER_PAGE = 7;

  explicit AuthorListMc(Seat seat);

  Numbered<AuthorUnitMc> units;
  TextField& emptyTxt;
  PageAuthorListMc& page_mc;
  PageLoadNote& load_note_mc;

  bool loadingFlg = false;
  /// Only the bookmarked authors are listed.
  bool favoriteFlg = false;
  PageCache<AuthorListEntry> authorData;

  /// Opens the list afresh in that mode.
  void changeCode(int mode);
  void displayInit();
  /// Opens the list as it was left.
  void displayList();
  void unDisplay() { hideScreen(); }
  void onBtnAuthorNext() { onBtnNormalNext(); }
  void onBtnAuthorBack() { onBtnNormalBack(); }

  void unitFormat();
  void getAuthorListFacade();
  std::string getUrl() const;
  void getAllAuthorList();
  void onCompleteGetAllAuthorList(int askedPage, const FormVars& reply);
  void saveGetAuthorList(int askedPage, const FormVars& reply);
  void tellGetAuthorList();
  void exePagingBtn() { tellPagingButtons(); }

 private:
  void showPage() override;
  void tellPageNumber() override { page_mc.tell(page, maxpage); }
  void onPageFailed() override;
  bool canTurn(int step) const override { return !loadingFlg && PagedScreen::canTurn(step); }

  OrvoConnector loader{*this};
};

}  // namespace solvane

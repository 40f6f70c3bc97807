#pragma once

#include "browse/list/WorkUnitMc.h"
#include "shell/SolvaneConst.h"
#include "shell/common/PageCache.h"
#include "shell/common/Paging.h"

namespace solvane {

struct PageWorkListMc : PageIndicator {
  using PageIndicator::PageIndicator;
};

/// Every list of works. Whoever opens one sets `condition` and the fields that it needs, then calls `displayInit`.
class WorklistMc : public PagedScreen {
 public:
  static constexpr int PER_PAGE = 7;

  explicit WorklistMc(Seat seat);

  Numbered<WorkUnitMc> units;
  TextField& emptyTxt;
  PageWorkListMc& page_mc;
  PageLoadNote& load_note_mc;

  int condition = SolvaneConst::WORKLIST_COND_ALL;
  int condLevel = 0;
  int condAuthorCode = 0;
  /// Not sent: every search asks for `SEARCH_STATUS`.
  int condStatus = 0;
  std::string authorName;
  std::string condWorkid;
  int tag1 = 0, tag2 = 0, tag3 = 0, tag4 = 0;
  std::string designateId = "0";
  std::string designateTitle;
  /// Chooses the title of a search.
  bool levelOrderFlg = false;

  bool loadingFlg = false;
  PageCache<WorkListEntry> workData;

  /// From page 1, with nothing cached.
  void displayInit();
  /// As it was left.
  void display();
  void unDisplay();
  void onUpdate();
  void condFormat();
  /// Marks that row of the current page in the cache; the mark shows when the page is next drawn.
  void doAnswerFlgOn(int workId, int row);

  /// Shows the current page, from the cache or by a request.
  void getWorkListFacade();
  void unitFormat();
  void titleChange();

 private:
  void showPage() override;
  void tellPageNumber() override { page_mc.tell(page, maxpage); }
  bool canTurn(int step) const override { return !loadingFlg && PagedScreen::canTurn(step); }

  void showList();
  /// The path and the fields that ask for the current page; nothing for a condition that has no list.
  std::optional<Request> pageRequest() const;
  void requestPage();
  void filePage(int askedPage, const FormVars& reply);
  void onPageAnswered(int askedPage);
  void drawPage();
  void hideOtherScreens();
  void hintIfAllAnswered();

  OrvoConnector loader{*this};
};

}  // namespace solvane

/*
 * Keeps one page cache per subject and fetches what is missing. `open` sets the subject,
 * `displayPage` draws or requests, and subclasses build the request and handle its reply.
 */
#include "browse/panel/PagedPanel.h"

namespace solvane {

PagedPanel::PagedPanel(Seat seat, std::string heading, std::string_view emptyNote)
    : ListPanel(seat, std::move(heading), emptyNote, kRows), titleTxt(addListTitle(*this)) {}

void PagedPanel::open(int id, std::string_view title) {
  showScreen();
  subjectId_ = id;
  titleTxt.setText(title);
  displayPage();
}

void PagedPanel::displayPage() {
  // Indexing creates an empty entry for a new subject, so the lookup misses and the page count
  // reads 0.
  if (cache_[subjectId_].has(page)) {
    pageFromCache();
    return drawPage();
  }
  blankRows();
  maxpage = cache_[subjectId_].maxpage;  // another subject's count is not this one's
  tellPaging();
  fetchPage();
}

void PagedPanel::requestPage(std::string path, std::string_view idField,
                             std::function<void(Asked, const FormVars&)> onReply, std::optional<int> route) {
  // Fixes the subject and page at the time of asking, since either may change before the reply.
  const Asked asked{subjectId_, page};
  PagedScreen::fetchPage(
      loader, {
                  .path = std::move(path),
                  .fields = {{idField, asked.id}, {"page", asked.page}},
                  .loadingFlg = &loadingFlg,
                  .route = route,
                  .onReply = [asked, onReply = std::move(onReply)](const FormVars& reply) { onReply(asked, reply); },
              });
}

void PagedPanel::filePage(Asked asked, const FormVars& reply) {
  if (reply.has("maxpage")) storePage(asked, reply);
}

void PagedPanel::drawIfStillShown(Asked asked) {
  // The cache check matters when `filePage` has dropped the reply, as there is then nothing to
  // draw.
  if (displayFlg && asked.id == subjectId_ && asked.page == page && cache_[asked.id].has(page)) drawPage();
}

}  // namespace solvane

/*
 * Gives a paged event list its cycle of asking, filing and drawing. displayPage draws a cached
 * page at once; otherwise it blanks the rows and sends a request, whose reply is filed first and
 * then drawn from the cache. Subclasses supply the fields and the cache through query and pagesOf.
 */
#include "events/common/EventList.h"

#include "art/Theme.h"
#include "shell/SolvaneConst.h"

namespace solvane {

EventList::EventList(Seat seat, const Plan& plan)
    : ListPanel(seat, "", plan.emptyNote, plan.perPage),
      headingTxt(add<TextField>({"headingTxt", art::kTitleText, {Shown}}, art::kTitle.centered(), plan.heading)),
      plan_(plan) {}

void EventList::displayPage() {
  if (isCached()) {
    pageFromCache();
    return displayUnit();
  }
  blankRows();
  maxpage = pagesOf(query()).maxpage;  // another list's count is not this one's
  requestPage(std::bind_front(&EventList::onCompleteGetList, this));
}

void EventList::displayUnit() {
  emptyTxt.setText(plan_.emptyNote);
  showRows(pagesOf(query()));
}

void EventList::requestPage(std::function<void(const FormVars&, const FormVars&)> onReply) {
  // Copied once, because the user may turn the page before an answer comes. With page 2 asked and
  // page 3 now on show, the reply is still filed as page 2, and stillShows keeps it off the
  // screen.
  const FormVars asked = query();
  fetchPage(loader, {
                        .path = plan_.path,
                        .fields = asked,
                        .loadingFlg = &loadingFlg,
                        .route = SolvaneConst::CONNECT_ERROR_NORMAL,
                        .onReply = std::bind_front(std::move(onReply), asked),
                        .onError = [this, asked](const FormVars&) { onFailure(asked); },
                        .onNoReply = [this, asked] { onFailure(asked); },
                    });
}

void EventList::onCompleteGetList(const FormVars& asked, const FormVars& reply) {
  tellGetList(asked, reply);
  if (stillShows(asked)) displayUnit();
}

void EventList::tellGetList(const FormVars& asked, const FormVars& reply) {
  fileReply(pagesOf(asked), asked.number("page").intOr(1), reply);
}

void EventList::onFailure(const FormVars& asked) {
  if (!stillShows(asked)) return;
  displayUnit();
  emptyTxt.visible = false;  // the note says why there are no rows
}

}  // namespace solvane

#include "events/common/EventList.h"

#include "art/Theme.h"
#include "browse/ranking/RankingPanel.h"
#include "shell/SolvaneConst.h"
#include "shell/common/Buttons.h"

namespace solvane {

EventList::EventList(Seat seat, const Plan& plan)
    : PagedScreen(seat, listPanelArt("")),
      headingTxt(add<TextField>({"headingTxt", art::kTitleText, {Shown}}, art::kTitle.centered(), plan.heading)),
      emptyTxt(addEmptyNote(*this, plan.emptyNote)),
      page_mc(add<PageNumber>({"page_mc", pagingBox(0), {Shown}})),
      btn_back_mc(add<BtnNormalBackMc>({"btn_back_mc", pagingBox(-1), {Shown}}, *this)),
      btn_next_mc(add<BtnNormalNextMc>({"btn_next_mc", pagingBox(1), {Shown}}, *this)),
      plan_(plan) {
  add<BtnCloseMc>({"btn_close_mc", art::kTitleRightButton, {Shown}}, *this);
}

void EventList::displayPage() {
  if (isCached()) return displayUnit();
  for (int number = 1; number <= plan_.perPage; ++number) tellRow(number, {});
  emptyTxt.visible = false;
  requestPage(std::bind_front(&EventList::onCompleteGetList, this));
}

void EventList::displayUnit() {
  Pages& pages = pagesOf(query());
  emptyTxt.setText(plan_.emptyNote);
  emptyTxt.visible = true;
  for (int number = 1; number <= plan_.perPage; ++number) {
    const FormVars* row = pages.row(page, number);
    if (tellRow(number, row ? *row : FormVars())) emptyTxt.visible = false;
  }
  maxpage = pages.maxpage;
  page_mc.tell(page, maxpage);
  tellPagingButtons();
}

void EventList::requestPage(std::function<void(const FormVars&, const FormVars&)> onReply) {
  const FormVars asked = query();
  loader.request({
      .path = plan_.path,
      .fields = asked,
      .loadingFlg = &loadingFlg,
      .route = SolvaneConst::CONNECT_ERROR_NORMAL,
      .onReply = std::bind_front(std::move(onReply), asked),
      .onError = [this, asked](const FormVars&) { onFailure(asked); },
  });
}

void EventList::onCompleteGetList(const FormVars& asked, const FormVars& reply) {
  tellGetList(asked, reply);
  if (stillShows(asked)) displayUnit();
}

void EventList::tellGetList(const FormVars& asked, const FormVars& reply) {
  std::vector<FormVars> rows;
  for (int number = 1; number <= plan_.perPage; ++number) rows.push_back(reply.row(number));
  Pages& pages = pagesOf(asked);
  pages.maxpage = reply.number("maxpage").clamped(0, kMostPages);
  pages.file(asked.number("page").intOr(1), std::move(rows));
}

void EventList::onFailure(const FormVars& asked) {
  if (!stillShows(asked)) return;
  displayUnit();
  emptyTxt.setText("読み込めませんでした");
}

}  // namespace solvane

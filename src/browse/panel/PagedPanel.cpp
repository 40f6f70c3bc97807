#include "browse/panel/PagedPanel.h"

#include "art/Panels.h"
#include "shell/common/Buttons.h"

namespace solvane {

PagedPanel::PagedPanel(Seat seat, std::string heading, std::string_view emptyNote)
    : PagedScreen(seat, listPanelArt(std::move(heading))),
      titleTxt(addListTitle(*this)),
      emptyTxt(addEmptyNote(*this, emptyNote)),
      page_mc(add<PageNumber>({"page_mc", pagingBox(0), {Shown}})),
      btn_back_mc(add<BtnNormalBackMc>({"btn_back_mc", pagingBox(-1), {Shown}}, *this)),
      btn_next_mc(add<BtnNormalNextMc>({"btn_next_mc", pagingBox(1), {Shown}}, *this)) {
  add<BtnCloseMc>({"btn_close_mc", art::kTitleRightButton, {Shown}}, *this);
}

void PagedPanel::open(int id, std::string_view title) {
  showScreen();
  subjectId_ = id;
  titleTxt.setText(title);
  displayPage();
}

void PagedPanel::displayPage() {
  if (cache_[subjectId_].pages.has(page)) return drawPage();
  for (int number = 1; number <= kRows; ++number) tellRow(number, {});
  emptyTxt.visible = false;
  tellPaging();
  fetchPage();
}

void PagedPanel::displayUnit() {
  Subject& subject = cache_[subjectId_];
  maxpage = subject.maxpage;
  emptyTxt.visible = true;
  for (int number = 1; number <= kRows; ++number) {
    const FormVars* row = subject.pages.row(page, number);
    if (tellRow(number, row ? *row : FormVars{})) emptyTxt.visible = false;
  }
  tellPaging();
}

void PagedPanel::tellPaging() {
  tellPagingButtons();
  page_mc.tell(page, maxpage);
}

void PagedPanel::requestPage(std::string path, std::string_view idField,
                             std::function<void(Asked, const FormVars&)> onReply, std::optional<int> route) {
  const Asked asked{subjectId_, page};
  loader.request({
      .path = std::move(path),
      .fields = {{idField, asked.id}, {"page", asked.page}},
      .loadingFlg = &loadingFlg,
      .route = route,
      .onReply = [asked, onReply = std::move(onReply)](const FormVars& reply) { onReply(asked, reply); },
  });
}

void PagedPanel::storePage(Asked asked, const FormVars& reply) {
  std::vector<FormVars> rows;
  for (int number = 1; number <= kRows; ++number) rows.push_back(reply.row(number));
  Subject& subject = cache_[asked.id];
  subject.maxpage = reply.has("maxpage") ? reply.number("maxpage").clamped(0, kMostPages) : 1;
  subject.pages.file(asked.page, std::move(rows));
}

void PagedPanel::filePage(Asked asked, const FormVars& reply) {
  if (reply.has("maxpage")) storePage(asked, reply);
}

void PagedPanel::drawIfStillShown(Asked asked) {
  if (displayFlg && asked.id == subjectId_ && asked.page == page && cache_[asked.id].pages.has(page)) drawPage();
}

}  // namespace solvane

#include "browse/ranking/RankingPanel.h"

#include "art/Panels.h"
#include "shell/common/Buttons.h"

namespace solvane {

using namespace SolvaneConst;

namespace {

constexpr Rect kListTitle{16, 140, 448, 32};
constexpr Rect kEmptyNote{12, 340, 456, 60};

}  // namespace

Painter listPanelArt(std::string heading) {
  return art::onFrames({Screen::Shown}, [heading = std::move(heading)](Picture& picture, Rect) {
    art::drawBacking(picture);
    art::drawTitleBand(picture);
    picture.text(heading, art::kTitleText, art::kTitle.centered());
  });
}

TextField& addListTitle(Clip& panel, std::string name) {
  return panel.add<TextField>({std::move(name), kListTitle, {Screen::Shown}}, art::kStrong.in(art::kIndigo).centered());
}

TextField& addEmptyNote(Clip& panel, std::string_view words) {
  auto& note =
      panel.add<TextField>({"emptyTxt", kEmptyNote, {Screen::Shown}}, art::kBody.in(art::kSoft).centered(), words);
  note.visible = false;
  return note;
}

RankingPanel::RankingPanel(Seat seat, std::string heading)
    : PagedScreen(seat, listPanelArt(std::move(heading))),
      titleTxt(addListTitle(*this)),
      emptyTxt(addEmptyNote(*this, "このページには、まだ記録がありません")),
      page_mc(add<PageNumber>({"page_mc", pagingBox(0), {Shown}})),
      btn_back_mc(add<BtnNormalBackMc>({"btn_back_mc", pagingBox(-1), {Shown}}, *this)),
      btn_next_mc(add<BtnNormalNextMc>({"btn_next_mc", pagingBox(1), {Shown}}, *this)) {
  add<BtnCloseMc>({"btn_close_mc", art::kTitleRightButton, {Shown}}, *this);
}

void RankingPanel::displayPage() {
  if (cache_[subjectId_].pages.has(page)) return displayUnit();
  for (RankingRow& unit : units_) unit.unDisplay();
  emptyTxt.visible = false;
  tellPaging();
  getRankingData();
}

void RankingPanel::displayUnit() {
  Ranking& ranking = cache_[subjectId_];
  maxpage = ranking.maxpage;
  emptyTxt.visible = true;
  for (int number = 1; number <= units_.size(); ++number) {
    units_[number].unDisplay();
    const FormVars* row = ranking.pages.row(page, number);
    if (!row || !row->has("rank")) continue;
    units_[number].display(row->get("rank"), row->text("name"), row->text(valueKey_));
    emptyTxt.visible = false;
  }
  tellPaging();
}

void RankingPanel::tellPaging() {
  tellPagingButtons();
  page_mc.tell(page, maxpage);
}

void RankingPanel::requestPage(std::string path, std::string_view idField,
                               std::function<void(Asked, const FormVars&)> onReply) {
  const Asked asked{subjectId_, page};
  loader.request({
      .path = std::move(path),
      .fields = {{idField, asked.id}, {"page", asked.page}},
      .loadingFlg = &loadingFlg,
      .route = CONNECT_ERROR_NORMAL,
      .onReply = [asked, onReply = std::move(onReply)](const FormVars& reply) { onReply(asked, reply); },
  });
}

void RankingPanel::filePage(Asked asked, const FormVars& reply) {
  if (!reply.has("maxpage")) return;
  std::vector<FormVars> rows;
  for (int number = 1; number <= RANKING_PAGE_CNT; ++number) rows.push_back(reply.row(number));
  Ranking& ranking = cache_[asked.id];
  ranking.maxpage = reply.number("maxpage").clamped(0, kMostPages);
  ranking.pages.file(asked.page, std::move(rows));
}

void RankingPanel::drawIfStillShown(Asked asked) {
  if (asked.id == subjectId_ && asked.page == page && cache_[asked.id].pages.has(page)) displayUnit();
}

}  // namespace solvane

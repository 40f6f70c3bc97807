#include "art/Panels.h"
#include "events/festival/BtnFestivalPlayFacadeMc.h"
#include "events/festival/FesLists.h"
#include "events/festival/FesRankingPages.h"
#include "events/festival/FestivalDetailMc.h"
#include "events/festival/FestivalResultMc.h"
#include "shell/Solvane.h"

namespace solvane {
namespace {

constexpr Rect kAbout{12, 142, 456, 134};
constexpr Rect kAboutHeading{26, 150, 200, 28};
constexpr Rect kOpenDate{200, 150, 254, 28};
constexpr Rect kDescription{26, 182, 432, 86};
constexpr Rect kFigures{12, 284, 456, 100};
constexpr Rect kResult{12, 392, 456, 112};

constexpr Rect viewButton(int row, int column) { return Rect{12, 512.0 + 48 * row, 456, 44}.column(column, 2, 8); }

enum Column { Flag, ClearRank, TimeRank, Columns };

constexpr Rect tile(Column column) { return kFigures.column(column, Columns, 8); }
constexpr Rect figure(Column column) { return tile(column).inset(8, 32); }
constexpr Rect labelAbove(Column column) { return tile(column).inset(6, 39).moved(0, -30); }
constexpr Rect noteBelow(Column column) { return tile(column).inset(6, 39).moved(0, 30); }

constexpr TextStyle kBelowFigure = art::kNote.centered().shrunk();

struct BtnFestivalListBackMc : art::Button {
  BtnFestivalListBackMc(Seat seat, FestivalDetailMc& detail)
      : Button(seat, art::bare(art::Icon::Back), [&detail] { detail.root().onBtnFestivalListBack(detail.page); }) {}
};

struct BtnFestivalClearRankingMc : art::Button {
  BtnFestivalClearRankingMc(Seat seat, FestivalDetailMc& detail)
      : Button(seat, art::secondary("クリア順位", art::Icon::Crown), [&detail] { detail.onClearrank(); }) {}
};

struct BtnFestivalTimeRankingMc : art::Button {
  BtnFestivalTimeRankingMc(Seat seat, FestivalDetailMc& detail)
      : Button(seat, art::secondary("タイム順位", art::Icon::Clock), [&detail] { detail.onTimerank(); }) {}
};

struct BtnFesFlgMc : art::Button {
  BtnFesFlgMc(Seat seat, FestivalDetailMc& detail)
      : Button(seat, art::secondary("フラッグ獲得者", art::Icon::Flag), [&detail] { detail.onFesFlg(); }) {}
};

struct BtnFesAuthorMc : art::Button {
  BtnFesAuthorMc(Seat seat, FestivalDetailMc& detail)
      : Button(seat, art::secondary("出題作の作者", art::Icon::Person), [&detail] { detail.onFesAuthor(); }) {}
};

void drawTile(Picture& picture, Column column, std::string_view label) {
  art::drawCard(picture, tile(column));
  picture.text(label, labelAbove(column), art::kCaption.centered());
}

void drawDetail(Picture& picture, Rect) {
  art::drawBacking(picture);
  art::drawCard(picture, kAbout);
  art::drawHeading(picture, kAboutHeading, "大会の案内");
  drawTile(picture, Flag, "フラッグの目標");
  drawTile(picture, ClearRank, "クリア順位");
  drawTile(picture, TimeRank, "タイム順位");
}

}  // namespace

FestivalDetailMc::FestivalDetailMc(Seat seat)
    : Screen(seat, art::onFrames({Shown}, drawDetail)),
      opendateTxt(add<TextField>({"opendateTxt", kOpenDate, {Shown}}, art::kNote.right()).affix("", " 開幕")),
      descriptionTxt(add<ScrollText>({"descriptionTxt", kDescription, {Shown}}, art::kBody)),
      flgtimeTxt(add<TextField>({"flgtimeTxt", figure(Flag), {Shown}}, art::kFigure).affix("", " 秒")),
      remindflgTxt(add<TextField>({"remindflgTxt", noteBelow(Flag), {Shown}}, kBelowFigure).affix("残り ", " 本")),
      clearrankTxt(add<TextField>({"clearrankTxt", figure(ClearRank), {Shown}}, art::kFigure).affix("", " 位")),
      clearcntTxt(add<TextField>({"clearcntTxt", noteBelow(ClearRank), {Shown}}, kBelowFigure).affix("全 ", " 人")),
      timerankTxt(add<TextField>({"timerankTxt", figure(TimeRank), {Shown}}, art::kFigure).affix("", " 位")),
      timecntTxt(add<TextField>({"timecntTxt", noteBelow(TimeRank), {Shown}}, kBelowFigure).affix("全 ", " 人")),
      festival_result_mc(add<FestivalResultMc>({"festival_result_mc", kResult, {Shown}})),
      btn_festival_list_back_mc(
          add<BtnFestivalListBackMc>({"btn_festival_list_back_mc", art::kTitleLeftButton, {Shown}}, *this)),
      btn_festival_clear_ranking_mc(
          add<BtnFestivalClearRankingMc>({"btn_festival_clear_ranking_mc", viewButton(0, 0), {Shown}}, *this)),
      btn_festival_time_ranking_mc(
          add<BtnFestivalTimeRankingMc>({"btn_festival_time_ranking_mc", viewButton(0, 1), {Shown}}, *this)),
      btn_fes_flg_mc(add<BtnFesFlgMc>({"btn_fes_flg_mc", viewButton(1, 0), {Shown}}, *this)),
      btn_fes_author_mc(add<BtnFesAuthorMc>({"btn_fes_author_mc", viewButton(1, 1), {Shown}}, *this)),
      btn_festival_play_facade_mc(
          add<BtnFestivalPlayFacadeMc>({"btn_festival_play_facade_mc", kStageRect, {Shown}}, *this)),
      fes_author_list_mc(add<FesAuthorListMc>({"fes_author_list_mc", kStageRect}, *this)),
      fes_flg_list_mc(add<FesFlgListMc>({"fes_flg_list_mc", kStageRect}, *this)),
      fes_clear_ranking_page_mc(add<FesClearRankingPageMc>({"fes_clear_ranking_page_mc", kStageRect}, *this)),
      fes_time_ranking_page_mc(add<FesTimeRankingPageMc>({"fes_time_ranking_page_mc", kStageRect}, *this)) {}

}  // namespace solvane

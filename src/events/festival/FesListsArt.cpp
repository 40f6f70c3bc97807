#include "art/Panels.h"
#include "browse/ranking/RankingPanel.h"
#include "events/festival/FesLists.h"
#include "shell/common/Buttons.h"

namespace solvane {
namespace {

constexpr int kAuthorRows = 10;
constexpr Rect kFirstAuthor{12, 178, 456, 46};
constexpr Point kAuthorPitch{0, 51.5};
constexpr Rect kWorkNumber{14, 0, 76, 46};
constexpr Rect kAuthorName{96, 0, 346, 46};

constexpr int kFlagRows = 15;
constexpr Rect kFirstFlag{12, 178, 456, 31};
constexpr Point kFlagPitch{0, 34.2};
constexpr Point kFlagIcon{20, 15.5};
constexpr Rect kFlagRank{32, 0, 30, 31};
constexpr Rect kFlagName{68, 0, 196, 31};
constexpr Rect kFlagDate{268, 0, 94, 31};
constexpr Rect kFlagSeconds{364, 0, 80, 31};

void drawFlagRow(Picture& picture, Rect box) {
  art::drawCard(picture, box);
  art::drawIcon(picture, art::Icon::Flag, kFlagIcon, art::kVermilion, 18);
}

}  // namespace

FesAuthorUnitMc::FesAuthorUnitMc(Seat seat)
    : FesUnit(seat, art::onFrames({Filled}, art::drawCard)),
      numberTxt(add<TextField>({"numberTxt", kWorkNumber}, art::kNote.shrunk()).affix("第", "問")),
      nameTxt(add<TextField>({"nameTxt", kAuthorName}, art::kStrong)) {}

FesFlgUnitMc::FesFlgUnitMc(Seat seat)
    : FesUnit(seat, art::onFrames({Filled}, drawFlagRow)),
      rankTxt(add<TextField>({"rankTxt", kFlagRank}, art::kBody.heavy().centered().shrunk())),
      nameTxt(add<TextField>({"nameTxt", kFlagName}, art::kBody.heavy())),
      clearDateTxt(add<TextField>({"clearDateTxt", kFlagDate}, art::kNote.right().shrunk())),
      secondTxt(add<TextField>({"secondTxt", kFlagSeconds}, art::kBody.heavy().in(art::kIndigo).right().shrunk())) {}

FesList::FesList(Seat seat, FestivalDetailMc& detail, std::string heading, std::string_view emptyWords)
    : Screen(seat, listPanelArt(std::move(heading))),
      titleTxt(addListTitle(*this)),
      emptyTxt(addEmptyNote(*this, emptyWords)),
      detail_(detail) {
  add<BtnCloseMc>({"btn_close_mc", art::kTitleRightButton, {Shown}}, *this);
}

FesAuthorListMc::FesAuthorListMc(Seat seat, FestivalDetailMc& detail)
    : FesList(seat, detail, "出題作の作者", "作者の情報はありません") {
  for (FesUnit& unit : addNumbered<FesAuthorUnitMc>(kAuthorRows, {"unit", kFirstAuthor, {Shown}}, kAuthorPitch)) {
    units_.append(unit);
  }
}

FesFlgListMc::FesFlgListMc(Seat seat, FestivalDetailMc& detail)
    : FesList(seat, detail, "フラッグ獲得者", "フラッグを獲得した人は、まだいません") {
  for (FesUnit& unit : addNumbered<FesFlgUnitMc>(kFlagRows, {"unit", kFirstFlag, {Shown}}, kFlagPitch)) {
    units_.append(unit);
  }
}

}  // namespace solvane

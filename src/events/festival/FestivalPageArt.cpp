#include "art/Panels.h"
#include "browse/panel/ListArt.h"
#include "events/festival/FestivalPageMc.h"
#include "shell/Solvane.h"

namespace solvane {
namespace {

constexpr Rect kRowNumber{6, 0, 52, 65};
constexpr Rect kRowTitle{64, 6, 330, 30};
constexpr Rect kRowTarget{64, 36, 150, 22};
constexpr Rect kRowRecordLabel{220, 36, 40, 22};
constexpr Rect kRowRecord{256, 36, 130, 22};
constexpr Rect kRowMark{402, 10, 44, 44};

struct BtnFestivalNextMc : PagingButton {
  BtnFestivalNextMc(Seat seat, FestivalPageMc& list)
      : PagingButton(seat, list, 1, [&list] { list.root().onBtnFestivalNext(); }) {}
};

struct BtnFestivalBackMc : PagingButton {
  BtnFestivalBackMc(Seat seat, FestivalPageMc& list)
      : PagingButton(seat, list, -1, [&list] { list.root().onBtnFestivalBack(); }) {}
};

void drawMark(Picture& picture, Rect box, int frame) {
  constexpr double kMarkRadius = 18;
  if (frame == FestivalCompleteFlgMc::FlagWon) {
    picture.circle(box.center(), kMarkRadius + 1, art::kVermilion);
    art::drawIcon(picture, art::Icon::Flag, box.center(), art::kWhite, 22);
  } else if (frame != FestivalCompleteFlgMc::NoMark) {
    art::drawStamp(picture, box.center(), kMarkRadius, "完走");
  }
}

void drawRow(Picture& picture, Rect box) {
  art::drawCard(picture, box);
  picture.text("記録", kRowRecordLabel, art::kNote);
}

}  // namespace

FestivalCompleteFlgMc::FestivalCompleteFlgMc(Seat seat) : Clip(seat, drawMark) {}

FestivalWorkUnitMc::FestivalWorkUnitMc(Seat seat)
    : AppClip(seat, art::onFrames({Filled}, drawRow)),
      festivalidTxt(add<TextField>({"festivalidTxt", kRowNumber}, art::kStrong.in(art::kSoft).centered().shrunk())),
      titleTxt(add<TextField>({"titleTxt", kRowTitle}, art::kStrong)),
      secondtimeTxt(add<TextField>({"secondtimeTxt", kRowTarget}, art::kNote).affix("目標 ")),
      cleartimeTxt(add<TextField>({"cleartimeTxt", kRowRecord}, art::kNote.in(art::kInk))),
      festival_complete_flg_mc(add<FestivalCompleteFlgMc>({"festival_complete_flg_mc", kRowMark})) {
  dimsWhileHeld = true;
  onPress([this] { open(); });
  show(Empty);
}

FestivalPageMc::FestivalPageMc(Seat seat)
    : PagedScreen(seat, listArt()),
      units(addNumbered<FestivalWorkUnitMc>(PER_PAGE, {"unit", kFirstListRow, {Shown}}, kListRowPitch)),
      emptyTxt(addEmptyNote(*this, "このページに大会はありません")),
      page_mc(add<PageFestivalMc>({"page_mc", pagingBox(0), {Shown}}, *this)),
      load_note_mc(add<PageLoadNote>({"load_note_mc", kListLoadNote, {Shown}}, *this)) {
  noteStandsFor(units);
  maxpage = 0;
  add<BtnNormalTenBackMc>({"btn_normal_ten_back_mc", pagingBox(-10), {Shown}}, *this);
  add<BtnFestivalBackMc>({"btn_festival_back_mc", pagingBox(-1), {Shown}}, *this);
  add<BtnFestivalNextMc>({"btn_festival_next_mc", pagingBox(1), {Shown}}, *this);
  add<BtnNormalTenNextMc>({"btn_normal_ten_next_mc", pagingBox(10), {Shown}}, *this);
}

}  // namespace solvane

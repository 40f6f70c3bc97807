/*
 * Runs the title bar, whose frame decides which of its buttons are there. Presses come to the
 * bar's own methods or go to the root, and from there to the screen concerned. The close button
 * serves both the event and the creation screens, so onBtnClose() finds out from their display
 * flags which one is open.
 */
#include "shell/title/TitleBarMc.h"

#include "art/Effects.h"
#include "art/Panels.h"
#include "browse/list/WorklistMc.h"
#include "create/CreateMc.h"
#include "events/designate/DesignateListMc.h"
#include "events/designate/PrizeListMc.h"
#include "events/festival/FestivalDetailMc.h"
#include "events/festival/FestivalPageMc.h"
#include "events/menu/EventPageMc.h"
#include "shell/Solvane.h"
#include "shell/common/Buttons.h"
#include "shell/common/NoticeMc.h"

namespace solvane {
namespace {

constexpr Rect kTitle = art::kTitleText.inset(14, 0);
constexpr int kHintLastFrame = 36;

struct BtnUpdateMc : art::Button {
  BtnUpdateMc(Seat seat, TitleBarMc& bar) : Button(seat, art::bare(art::Icon::Reload), [&bar] { bar.onUpdate(); }) {}
};

struct BtnBackAuthorListMc : art::Button {
  BtnBackAuthorListMc(Seat seat, Solvane& root)
      : Button(seat, art::bare(art::Icon::Back), [&root] { root.onBtnBackAuthorList(); }) {}
};

struct BtnBackDesignateListMc : BtnBackMc3 {
  using BtnBackMc3::BtnBackMc3;
};

struct BtnBackPrizeListMc : art::Button {
  BtnBackPrizeListMc(Seat seat, TitleBarMc& bar)
      : Button(seat, art::bare(art::Icon::Back), [&bar] { bar.onBackPrize(); }) {}
};

Clip& addHint(Clip& bar, std::string name, std::string text) {
  return bar.add<NoticeMc>({std::move(name)}, std::move(text), art::Icon::Check, kHintLastFrame);
}

}  // namespace

// The title field begins at Plain, so Untitled has no text. The reload and close buttons share the
// right-hand place, and the back buttons the left-hand one; this works because their frame sets do
// not overlap. Keep them apart when adding a frame.
TitleBarMc::TitleBarMc(Seat seat)
    : AppClip(seat, [](Picture& picture, Rect, int) { art::drawTitleBand(picture); }),
      titleTxt(add<TextField>({"titleTxt", kTitle, Frames::from(Plain)}, art::kTitle.centered().shrunk())),
      btn_update_mc(add<BtnUpdateMc>(
          {"btn_update_mc", art::kTitleRightButton, {Plain, AuthorWorks, DesignateWorks, PrizeWorks, LevelOrder}},
          *this)),
      alert_reload_mc(addHint(*this, "alert_reload_mc", "全問正解！ 更新ボタンで次の作品へ")),
      alert_research_mc(addHint(*this, "alert_research_mc", "全問正解！ 別のLVも探してみましょう")) {
  // Being on a listed frame is not enough for the reload button; it stays hidden until it is made
  // visible as well.
  btn_update_mc.visible = false;
  add<BtnBackAuthorListMc>({"btn_back_author_list_mc", art::kTitleLeftButton, {AuthorWorks}}, root());
  add<BtnBackDesignateListMc>({"btn_back_designate_list_mc", art::kTitleLeftButton, {DesignateWorks}}, *this);
  add<BtnBackPrizeListMc>({"btn_back_prize_list_mc", art::kTitleLeftButton, {PrizeWorks}}, *this);
  add<BtnCloseMc>({"btn_close_mc", art::kTitleRightButton, {Event, Creation}}, *this);
}

// The frame is cleared before the list is displayed, so that a title set by display() is not wiped
// out afterwards.
void TitleBarMc::onBack() {
  show(Untitled);
  root().designate_list_mc.display();
}

void TitleBarMc::onBackPrize() {
  show(Untitled);
  root().prize_list_mc.display();
}

// The first flag that is set wins, so the order matters: festival detail, then festival page, then
// event menu, then creation. With the detail open, a press goes back to the list page it holds and
// leaves the tests below alone. If none is set, nothing happens.
void TitleBarMc::onBtnClose() {
  Solvane& app = root();
  if (app.festival_detail_mc.displayFlg) {
    app.onBtnFestivalListBack(app.festival_detail_mc.page);
  } else if (app.festival_page_mc.displayFlg) {
    app.festival_page_mc.unDisplay();
    app.event_page_mc.display();
  } else if (app.event_page_mc.displayFlg) {
    app.event_page_mc.onBtnClose();
  } else if (app.create_mc.displayFlg) {
    app.create_mc.onBtnBackClick();
  }
}

void TitleBarMc::onUpdate() {
  // The button's frames do not prove that the work list is open, so a press without it is dropped.
  if (root().worklist_mc.displayFlg) root().worklist_mc.onUpdate();
}

}  // namespace solvane

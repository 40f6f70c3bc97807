/*
 * Builds the search menu out of its fields, buttons and background, with one set of parts for each
 * way of searching. These parts are tied to a frame that equals a search code, so showing that
 * frame swaps the contents of the card, while the tabs and the list shortcuts use a range of
 * frames instead. The background is drawn from the same frame number, so advice, well and label
 * change together with the parts. Presses on the menu's own buttons go straight to its methods.
 */
#include "art/Panels.h"
#include "browse/search/AnswerMenuMc.h"
#include "browse/search/ListEntries.h"
#include "browse/tags/TagGrid.h"
#include "shell/SolvaneConst.h"

namespace solvane {

using namespace SolvaneConst;

namespace {

using art::Button;
using art::Icon;
using Menu = AnswerMenuMc;

constexpr Rect kTabs{12, 146, 456, 46};
// The card ends at 202 + 352 = 554 and the lowest button at 492 + 46 = 538, which leaves 16 below
// it.
constexpr Rect kCard{12, 202, 456, 352};
constexpr Rect kRadio{28, 214, 424, 44};
constexpr Rect kAdvice{28, 258, 424, 48};
// The searches put their own buttons into this box and the next; they do not collide, since each
// button is tied to a single search code.
constexpr Rect kMainAction{28, 430, 424, 52};
constexpr Rect kSecondAction{28, 492, 424, 46};

// The level and its two buttons stand 10 apart: 84 + 72 = 156, then 166 + 148 = 314, then 324.
// Together they run from 84 to 396 and so centre on x = 240, as the card does.
constexpr Rect kLevelDown{84, 330, 72, 68};
constexpr Rect kLevel{166, 330, 148, 68};
constexpr Rect kLevelUp{324, 330, 72, 68};
constexpr Rect kNumberLabel{70, 334, 60, 60};
constexpr Rect kNumber{138, 334, 232, 60};
constexpr Rect kFirstTagLine{28, 312, 424, 48};
constexpr double kGap = 8;

constexpr Rect kListsHeading{16, 574, 448, 28};
constexpr Rect kLists{12, 610, 456, 60};

// For the parts that stay in place whichever tab is chosen.
const Frames kOpen = Frames::from(Screen::Shown);

// The press handler keeps a reference to the menu, so the menu must live at least as long as the
// button. The method pointer lets each button type below differ in its look and target alone.
struct MenuButton : Button {
  MenuButton(Seat seat, Menu& menu, art::ButtonLook look, void (Menu::*operation)())
      : Button(seat, std::move(look), [&menu, operation] { (menu.*operation)(); }) {}
};

struct TabLevelSearchMc : MenuButton {
  TabLevelSearchMc(Seat seat, Menu& menu) : MenuButton(seat, menu, art::tab("レベル"), &Menu::onTabLevelSearch) {}
};

struct TabWorkidSearchMc : MenuButton {
  TabWorkidSearchMc(Seat seat, Menu& menu) : MenuButton(seat, menu, art::tab("作品No."), &Menu::onTabWorkidSearch) {}
};

struct TabTagSearchMc : MenuButton {
  TabTagSearchMc(Seat seat, Menu& menu) : MenuButton(seat, menu, art::tab("タグ"), &Menu::onTabTagSearch) {}
};

struct CondLvupMc : MenuButton {
  CondLvupMc(Seat seat, Menu& menu) : MenuButton(seat, menu, art::secondary("", Icon::Up), &Menu::onCondLvup) {}
};

struct CondLvdownMc : MenuButton {
  CondLvdownMc(Seat seat, Menu& menu) : MenuButton(seat, menu, art::secondary("", Icon::Down), &Menu::onCondLvdown) {}
};

struct BtnSearchMc : MenuButton {
  BtnSearchMc(Seat seat, Menu& menu)
      : MenuButton(seat, menu, art::primary("未解答の作品を探す", Icon::Search), &Menu::onBtnSearch) {}
};

struct BtnAllSearchMc : MenuButton {
  BtnAllSearchMc(Seat seat, Menu& menu)
      : MenuButton(seat, menu, art::secondary("解答済みも含めて探す"), &Menu::onBtnAllSearch) {}
};

struct BtnSearchWorkidMc : MenuButton {
  BtnSearchWorkidMc(Seat seat, Menu& menu)
      : MenuButton(seat, menu, art::primary("この番号で探す", Icon::Search), &Menu::onBtnWorkidSearch) {}
};

struct BtnSearchTagMc : MenuButton {
  BtnSearchTagMc(Seat seat, Menu& menu)
      : MenuButton(seat, menu, art::primary("このタグで探す", Icon::Search), &Menu::onBtnTagSearch) {}
};

struct BtnClearSearchMc : MenuButton {
  BtnClearSearchMc(Seat seat, Menu& menu)
      : MenuButton(seat, menu, art::secondary("タグをすべて外す", Icon::Trash), &Menu::onClearSearch) {}
};

struct BtnSearchSortMc : MenuButton {
  BtnSearchSortMc(Seat seat, Menu& menu)
      : MenuButton(seat, menu, art::secondary("LV順", Icon::List), &Menu::onBtnSearchSort) {}
};

/// Always set: it names the way in which its tab searches.
struct RadioMc : Clip {
  RadioMc(Seat seat, Menu& menu, std::string label) : Clip(seat) {
    // Passes the clip's own name, for instance "radio_tag_mc", so that a single handler can tell
    // the radios apart.
    onPress([this, &menu] { menu.onRadio(name()); });
    // The label moves into the drawing function, which then owns the text; the clip itself keeps
    // no copy.
    setArt([label = std::move(label)](Picture& picture, Rect area, int) {
      const Point dot{10, area.center().y};
      picture.stroke(Path::circle(dot, 9), art::kIndigo, 1.6);
      picture.circle(dot, 5, art::kVermilion);
      picture.text(label, {28, 0, area.w - 28, area.h}, art::kTitle);
    });
  }
};

const char* adviceFor(int tab) {
  switch (tab) {
    case SEARCH_CODE_WORKID: return "作品の番号を、半角の数字で入力してください。";
    // The limit of four is written into the text, so it has to change together with kTagSlots.
    case SEARCH_CODE_TAG: return "タグは4つまで選べます。\r選んだタグがすべて付いた作品を探します。";
    default: return "自分のレベルまでの中から選べます。";
  }
}

void drawMenu(Picture& picture, Rect, int tab) {
  art::drawCard(picture, kCard);
  picture.text(adviceFor(tab), kAdvice, art::kNote.wrapped());
  // The level is a plain text field, so its well is drawn here in the same box. The number field
  // needs none, as it is given its own art through drawEntry.
  if (tab == SEARCH_CODE_LEVEL) art::drawWell(picture, kLevel);
  if (tab == SEARCH_CODE_WORKID) picture.text("No.", kNumberLabel, art::kFigure.in(art::kSoft).right());
  art::drawHeading(picture, kListsHeading, "一覧から探す");
}

}  // namespace

// The parts that the menu's methods use later are reference members, which have to be bound in the
// initializer list. The others are added in the body and not kept.
AnswerMenuMc::AnswerMenuMc(Seat seat)
    : HeaderMenu(seat, "作品を探す", drawMenu),
      tab_level_search_mc(add<TabLevelSearchMc>({"tab_level_search_mc", kTabs.column(0, 3, kGap), kOpen}, *this)),
      tab_workid_search_mc(add<TabWorkidSearchMc>({"tab_workid_search_mc", kTabs.column(1, 3, kGap), kOpen}, *this)),
      tab_tag_search_mc(add<TabTagSearchMc>({"tab_tag_search_mc", kTabs.column(2, 3, kGap), kOpen}, *this)),
      condLevelTxt(add<TextField>({"condLevelTxt", kLevel, {SEARCH_CODE_LEVEL}}, art::kFigure.sized(32)).affix("LV ")),
      condWorkidTxt(add<EntryField>({"condWorkidTxt", kNumber, {SEARCH_CODE_WORKID}}, art::kStrong.sized(26),
                                    EntryField::Mode::Line, art::drawEntry)),
      units(addTagGrid(*this, kTagSlots, kFirstTagLine, kGap, {SEARCH_CODE_TAG})) {
  add<RadioMc>({"radio_level_mc", kRadio, {SEARCH_CODE_LEVEL}}, *this, "レベルで探す");
  add<CondLvdownMc>({"cond_lvdown_mc", kLevelDown, {SEARCH_CODE_LEVEL}}, *this);
  add<CondLvupMc>({"cond_lvup_mc", kLevelUp, {SEARCH_CODE_LEVEL}}, *this);
  add<BtnSearchMc>({"btn_search_mc", kMainAction, {SEARCH_CODE_LEVEL}}, *this);
  add<BtnAllSearchMc>({"btn_all_search_mc", kSecondAction, {SEARCH_CODE_LEVEL}}, *this);

  add<RadioMc>({"radio_workid_mc", kRadio, {SEARCH_CODE_WORKID}}, *this, "作品No.で探す");
  add<BtnSearchWorkidMc>({"btn_search_workid_mc", kMainAction, {SEARCH_CODE_WORKID}}, *this);
  // Submitting the field runs the same method as the button, and so passes the same check for a
  // digit.
  condWorkidTxt.onSubmit([this] { onBtnWorkidSearch(); });

  add<RadioMc>({"radio_tag_mc", kRadio, {SEARCH_CODE_TAG}}, *this, "タグで探す");
  add<BtnSearchTagMc>({"btn_tag_search_mc", kMainAction, {SEARCH_CODE_TAG}}, *this);
  add<BtnClearSearchMc>({"btn_clear_search_mc", kSecondAction, {SEARCH_CODE_TAG}}, *this);

  add<BtnSearchSortMc>({"btn_search_sort_mc", kLists.column(0, 3, kGap), kOpen}, *this);
  // This button and the next take no menu, since they call the root themselves; the sort button
  // above goes through the menu.
  add<BtnBookMarkMc>({"btn_bookmark_mc", kLists.column(1, 3, kGap), kOpen});
  add<BtnAnswerFlgOnMc>({"btn_answer_flg_on_mc", kLists.column(2, 3, kGap), kOpen});
}

}  // namespace solvane

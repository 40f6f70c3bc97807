/*
 * Builds and draws the two pages of the creator's-solution menu. Children are added with the
 * frames on which they appear, so switching SakuiSettingMc between Menu and CheckList swaps the
 * buttons, while drawPage paints the matching background from the same frame number. The buttons
 * keep a reference to the menu and pass a press on to one of its methods. The back item and the
 * run button also choose their look by frame, which the menu sets from its own state.
 */
#include "art/Panels.h"
#include "create/sakui/SakuiLayout.h"
#include "create/sakui/SakuiSettingMc.h"
#include "shell/SolvaneConst.h"
#include "shell/common/ConfirmDialog.h"

namespace solvane {
namespace {

using art::Button;
using art::Icon;

/// The title band stays free, for the button that closes the menu.
constexpr Rect kCovered{0, art::kScreenBand.y, kStageRect.w, art::kModalArea.bottom() - art::kScreenBand.y};

// The menu page

constexpr Rect kMenuPanel{28, 190, 424, 424};

// Items repeat every 90 from y 246. Index 3 starts at 516 and its note ends at 592, inside the
// panel, whose bottom is 614; a fifth item would not fit.
constexpr Rect menuItem(int index) { return {48, 246.0 + index * 90, 384, 50}; }

// With 50 for the item, 2 of gap and 24 for the note, 14 stay free before the next item.
constexpr Rect noteBelow(int index) { return {48, menuItem(index).bottom() + 2, 384, 24}; }

constexpr TextStyle kItemNote = art::kNote.centered().shrunk();

void drawMenuPage(Picture& picture) {
  art::drawScrim(picture, kCovered);
  art::drawPanel(picture, kMenuPanel, "作意手順のメニュー");
  picture.text("表示している手までを、作意手順として登録します。", noteBelow(0), kItemNote);
  picture.text("攻方の番のときに、王手を並べて余詰を調べます。", noteBelow(1), kItemNote);
  // The note below item 2 is missing here because its wording changes with the state; it is the
  // text field backNoteTxt.
  picture.text("入力した手は捨てて、作品の画面に戻ります。", noteBelow(3), kItemNote);
}

struct BtnSakuiFinishMc : Button {
  BtnSakuiFinishMc(Seat seat, SakuiSettingMc& menu)
      : Button(seat, art::primary("完成として登録", Icon::Check), [&menu] { menu.onSakuiFinish(); }) {}
};

struct BtnSakuiChecklistMc : Button {
  BtnSakuiChecklistMc(Seat seat, SakuiSettingMc& menu)
      : Button(seat, art::filled("王手一覧", Icon::Search), [&menu] { menu.onSakuiChecklist(); }) {}
};

struct BtnSakuiBackMc : Button {
  BtnSakuiBackMc(Seat seat, SakuiSettingMc& menu) : Button(seat, draw, [&menu] { menu.onSakuiBack(); }) {}

  // The label follows the frame that tellBackButton sets, so it promises a save just when the note
  // below does.
  static void draw(Picture& picture, Rect area, int frame) {
    art::drawButton(picture, area,
                    art::secondary(frame == SakuiSettingMc::Saves ? "未完成として保存" : "作品の画面に戻る"));
  }
};

struct BtnSakuiPlainBackMc : Button {
  BtnSakuiPlainBackMc(Seat seat, SakuiSettingMc& menu)
      : Button(seat, art::secondary("保存せず戻る"), [&menu] { menu.onSakuiPlainBack(); }) {}
};

// The list page lies low and dims nothing, so that the moves can be followed on the board.

constexpr Rect kListPanel{12, 394, 456, 326};
// The well ends at y 652, 8 above the button row. That row runs from 24 to 456 like the well, with
// gaps of 6 between its three buttons.
constexpr Rect kListWell{24, 444, 432, 208};
constexpr Rect kCoins{250, 398, 166, 44};
constexpr Rect kBackButton{24, 660, 48, 48};
constexpr Rect kReloadButton{78, 660, 104, 48};
constexpr Rect kRunButton{188, 660, 268, 48};

void drawListPage(Picture& picture) {
  picture.touchArea(kCovered);
  art::drawPanel(picture, kListPanel, "王手一覧");
  art::drawWell(picture, kListWell);
}

struct BtnCheckReloadMc : Button {
  BtnCheckReloadMc(Seat seat, SakuiSettingMc& menu)
      : Button(seat, art::secondary("再取得", Icon::Reload), [&menu] { menu.onCheckReload(); }) {}
};

struct BtnTumeCheckMc : Button {
  BtnTumeCheckMc(Seat seat, SakuiSettingMc& menu) : Button(seat, draw, [&menu] { menu.onTumeCheck(); }) {}

  static void draw(Picture& picture, Rect area, int frame) {
    using State = art::ButtonLook::State;
    // The price comes from the constant that isButton compares with the player's coins, so label
    // and check cannot drift apart.
    const std::string price = "余詰チェック（" + std::to_string(SolvaneConst::COIN_YOZUMECHECK) + "コイン）";
    // Unavailable keeps the price label and only changes the state, so a half-finished list shows
    // the price again whenever its run cannot go on.
    art::drawButton(picture, area, art::primary(frame == SakuiSettingMc::Continue ? "余詰チェックを続ける" : price),
                    frame == SakuiSettingMc::Unavailable ? State::Disabled : State::Normal);
  }
};

// Stands between the reload button and the reload itself, because reloading throws away results
// that were paid for. Only a yes reaches the menu.
class ConfirmCheckReloadMc : public ConfirmDialog {
 public:
  ConfirmCheckReloadMc(Seat seat, SakuiSettingMc& menu)
      : ConfirmDialog(seat, {.title = "王手一覧を取り直しますか？",
                             .message = "この局面の余詰チェックの結果は、\rすべて消えます。",
                             .yes = "取り直す",
                             .no = "やめる"}),
        menu_(menu) {}

  void onYes() override {
    // The dialog goes away before the reload starts, since buildList may close the whole menu.
    unDisplay();
    menu_.onCheckReloadYes();
  }

 private:
  SakuiSettingMc& menu_;
};

void drawPage(Picture& picture, Rect, int frame) {
  if (frame == SakuiSettingMc::Hidden) return;
  // The step buttons do nothing while the menu is open.
  for (const Rect button : {kStepBackButton, kStepNextButton}) picture.rect(button.inset(-1), art::kCard.faded(0.6));
  frame == SakuiSettingMc::Menu ? drawMenuPage(picture) : drawListPage(picture);
}

/// Gives the list's text, and adds the buttons that the menu need not know by name.
ScrollText& addPages(SakuiSettingMc& menu) {
  // This runs while the menu's first child reference is being initialised. The later references
  // and screen_ are not set yet, so the buttons may store the menu here but must not read those
  // members.
  const Frames first{SakuiSettingMc::Menu};
  menu.add<BtnSakuiFinishMc>({"btn_sakui_finish_mc", menuItem(0), first}, menu);
  menu.add<BtnSakuiChecklistMc>({"btn_sakui_checklist_mc", menuItem(1), first}, menu);
  menu.add<BtnSakuiPlainBackMc>({"btn_sakui_plain_back_mc", menuItem(3), first}, menu);
  menu.add<BtnCloseMc>({"btn_close_mc", art::closeBoxOf(kMenuPanel), first}, menu);

  const Frames second{SakuiSettingMc::CheckList};
  // Both pages have a close box of the same name, placed by their own panel. onBtnClose tells them
  // apart by the current frame.
  menu.add<BtnCloseMc>({"btn_close_mc", art::closeBoxOf(kListPanel), second}, menu);
  menu.add<BtnBackMc3>({"btn_back_mc", kBackButton, second}, menu, art::secondary("", Icon::Back));
  menu.add<BtnCheckReloadMc>({"btn_check_reload_mc", kReloadButton, second}, menu);
  return menu.add<ScrollText>({"checkListTxt", kListWell.inset(10, 6), second}, art::kBody.sized(18));
}

}  // namespace

// Members are initialised in the order of their declaration, which puts checkListTxt and with it
// addPages first. Keep that in mind when moving a child in the header.
SakuiSettingMc::SakuiSettingMc(Seat seat, SakuiMc& screen)
    : Screen(seat, drawPage),
      checkListTxt(addPages(*this)),
      btn_sakui_back_mc(add<BtnSakuiBackMc>({"btn_sakui_back_mc", menuItem(2), {Menu}}, *this)),
      backNoteTxt(add<TextField>({"backNoteTxt", noteBelow(2), {Menu}}, kItemNote)),
      coinTxt(add<TextField>({"coinTxt", kCoins, {CheckList}}, art::kNote.right()).affix("詰コイン ", " 枚")),
      btn_tumecheck_mc(add<BtnTumeCheckMc>({"btn_tumecheck_mc", kRunButton, {CheckList}}, *this)),
      confirm_check_reloard_mc(add<ConfirmCheckReloadMc>({"confirm_check_reloard_mc", kStageRect, {CheckList}}, *this)),
      screen_(screen) {}

}  // namespace solvane

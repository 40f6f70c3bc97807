/*
 * Puts the solution screen together: its fixed background, its turn chip, its buttons, alerts,
 * menu and notices. Places on the stage are turned into the screen's own coordinates at the top,
 * and the constructor moves the screen back by the same amount at the end. Most children get a
 * reference to the screen and call it when pressed, while the screen tells them what to show.
 */
#include "art/Effects.h"
#include "art/Panels.h"
#include "create/sakui/SakuiLayout.h"
#include "create/sakui/SakuiMc.h"
#include "create/sakui/SakuiNotices.h"
#include "create/sakui/SakuiPieces.h"
#include "create/sakui/SakuiSettingMc.h"
#include "create/sakui/ShogibanSakuiMc.h"
#include "shell/board/PieceSet.h"
#include "shell/common/NoticeMc.h"

namespace solvane {
namespace {

using State = art::ButtonLook::State;

constexpr Rect kStage = inSakui(kStageRect);
// Worked through: (8, 88) on the stage less the origin (574.05, 240.15) is (-566.05, -152.15), and
// the closing `moveTo` brings it back to (8, 88).
constexpr Rect kBackButton = inSakui(kStepBackButton);
// On the stage this spans x 112 to 196, between step buttons that end at 108 and begin at 200.
constexpr Rect kCounter = inSakui({112, 88, 84, 44});
constexpr Rect kNextButton = inSakui(kStepNextButton);
constexpr Rect kMenuButton = inSakui({348, 88, 124, 44});
/// At the right of the defender's hand, which ends over file 2.
constexpr Rect kTurn = inSakui({352, 144, 116, 30});
constexpr Rect kGuide = inSakui({12, 690, 456, 32});

// One button both opens and closes the menu, since `onSakuiSetting` looks at whether it is already
// open.
struct BtnSakuiSettingMc : art::Button {
  BtnSakuiSettingMc(Seat seat, SakuiMc& screen)
      : Button(seat, art::secondary("メニュー", art::Icon::List).withStates({State::Normal, State::Selected}),
               [&screen] { screen.onSakuiSetting(); }) {}
};

void drawScreen(Picture& picture, Rect) {
  art::drawBacking(picture, inSakui(art::kModalArea));
  art::drawTitleBand(picture, inSakui(art::kTitleBand));
  picture.text("詰みまで交互に指して、メニューから登録します。", kGuide, art::kNote.centered().shrunk());
}

/// Its frame is the turn code.
void drawTurn(Picture& picture, Rect box, int turnCode) {
  // `exeButton` passes the turn code to `show`. A frame other than the attacker's code is drawn as
  // the defender's turn.
  const bool attacker = turnCode == ShogiConst::TURN_CODE_SENTE;
  art::drawChip(picture, box, attacker ? art::kIndigo : art::kOff);
  picture.text(attacker ? "攻方の番" : "玉方の番", box,
               art::kChipText.sized(15).in(attacker ? art::kWhite : art::kInk));
}

Clip& addAlert(SakuiMc& screen, std::string name, std::string text) {
  return screen.add<NoticeMc>({std::move(name), {}, {SakuiMc::Shown}}, std::move(text), art::Icon::Warning);
}

}  // namespace

// C++ initialises members in the order of their declaration in the header, whatever the order
// here. The board has to come before `nari_alert_mc`, whose constructor takes a reference to it
// for its buttons. `create_` is set after the children, so their constructors must not use it.
SakuiMc::SakuiMc(Seat seat, CreateMc& create)
    : Screen(seat, art::onFrames({Shown}, drawScreen)),
      shogiban_sakui_mc(add<ShogibanSakuiMc>({"shogiban_sakui_mc", {}, {Shown}}, *this)),
      ks(addPieces<KomaAllForSakuiMc>(*this, "ks", {Shown}, *this)),
      selection_mc(add<SelectionSakuiMc>({"selection_mc", {}, {Shown}}, *this)),
      hand_counts_mc(add<HandCounts>({"hand_counts_mc", {}, {Shown}}, kSakuiLayout)),
      gote_hand_counts_mc(
          add<HandCounts>({"gote_hand_counts_mc", {}, {Shown}}, kSakuiLayout, true, "goteKoTxt", "goteKcTxt")),
      turn_mc(add({"turn_mc", kTurn, {Shown}}, drawTurn)),
      btn_play_back_mc(add<BtnPlayBackMc>({"btn_play_back_mc", kBackButton, {Shown}}, *this)),
      progressTxt(add<TextField>({"progressTxt", kCounter, {Shown}}, art::kFigure)),
      btn_play_next_mc(add<BtnPlayNextMc>({"btn_play_next_mc", kNextButton, {Shown}}, *this)),
      btn_sakui_setting_mc(add<BtnSakuiSettingMc>({"btn_sakui_setting_mc", kMenuButton, {Shown}}, *this)),
      nari_alert_mc(add<NariAlertForSakuiMc>({"nari_alert_mc", {}, {Shown}}, *this)),
      alert_check_mc(addAlert(*this, "alert_check_mc", "攻方は王手をかけてください")),
      alert_houchi_mc(addAlert(*this, "alert_houchi_mc", "攻方の玉に王手がかかっています")),
      alert_not_check_mc(addAlert(*this, "alert_not_check_mc", "玉方は王手を逃れてください")),
      sakui_setting_mc(add<SakuiSettingMc>({"sakui_setting_mc", kStage, {Shown}}, *this)),
      confirm_teban_mc(add<ConfirmTebanMc>({"confirm_teban_mc", kStage, {Shown}})),
      confirm_komaamari_mc(add<ConfirmKomaamariMc>({"confirm_komaamari_mc", kStage, {Shown}})),
      confirm_not_checkmate_mc(add<ConfirmNotCheckmateMc>({"confirm_not_checkmate_mc", kStage, {Shown}}, *this)),
      tutorial_mc(add<SakuiTutorialMc>({"tutorial_mc", kStage, {Shown}})),
      create_(create) {
  moveTo(kSakuiOrigin);
}

}  // namespace solvane

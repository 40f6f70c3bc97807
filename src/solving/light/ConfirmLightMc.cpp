/*
 * Sells the light assist. Agreeing closes the dialog and sends the request; a successful reply
 * then plays the effect, refreshes the settings panel if it is open and switches the light on for
 * the work in progress.
 */
#include "solving/light/ConfirmLightMc.h"

#include "art/Effects.h"
#include "shell/Solvane.h"
#include "shell/settings/ProfileButtons.h"
#include "shell/settings/SettingMenuMc.h"
#include "shell/title/WorkTitleBarMc.h"
#include "solving/board/ShogibanMc.h"

namespace solvane {

using namespace SolvaneConst;

namespace {

/// The server decides this, but tells it only once the coins are spent.
constexpr int kLightsPerPurchase = 5;

std::string offer() {
  return std::to_string(COIN_LIGHT) + "コインで、ライトを" + std::to_string(kLightsPerPurchase) +
         "回分買いますか？\r"
         "応手が速くなり、初手以外は一手戻せます。\r"
         "未解答の作品に正解するたびに1回分を使い、\r"
         "その正解にはタイム順位が付きません。";
}

}  // namespace

ConfirmLightMc::ConfirmLightMc(Seat seat)
    : ConfirmDialog(seat, {.title = "ライトの購入", .message = offer(), .yes = "購入する", .no = "やめる"}) {}

void ConfirmLightMc::onYes() {
  // Closed before the request goes out, so the yes button is gone while the reply is awaited.
  unDisplay();
  exeLight();
}

void ConfirmLightMc::exeLight() {
  loader.request({.path = URL_EXE_LIGHT, .onReply = [this](const FormVars& reply) { onCompleteExeLight(reply); }});
}

void ConfirmLightMc::onCompleteExeLight(const FormVars& reply) {
  // Any other result leaves the panel, the board and the title bar as they were.
  if (reply.get("res") != FLG_ON) return;
  root().effect_light_mc.play(art::PassingEffect::kStartFrame);

  SettingMenuMc& panel = root().setting_menu_mc;
  if (reply.has("ab1")) panel.data.set("ab1", reply.get("ab1"));
  if (panel.displayFlg) {
    panel.light_mc.display(panel.data.number("ab1").intOr(0));
    panel.coinTxt.setText(panel.data.get("tc"));
  }

  // Both are set because the judge works with its own copy from copyInfo. The 1 means on, not the
  // number of lights left.
  root().shogiban_mc.lightCount = root().shogiban_mc.answerMgr.lightCount = 1;
  root().work_title_bar_mc.under_light_mc.show(UnderLightMc::On);
}

}  // namespace solvane

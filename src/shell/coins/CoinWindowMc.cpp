/*
 * Builds the window of coin links, whose buttons call straight into Solvane. The ways to get coins
 * are GetCoinButtons and so depend on the user's level, while the history is a plain button, open
 * to all. The window closes itself whenever it comes into view with its holder.
 */
#include "shell/coins/CoinWindowMc.h"

#include "art/Panels.h"
#include "shell/Solvane.h"
#include "shell/coins/CoinButtons.h"
#include "shell/common/Buttons.h"

namespace solvane {

using art::Icon;
using State = art::ButtonLook::State;

namespace {

constexpr Rect kPanel{32, 142, 416, 368};
constexpr Rect kFirstRow{52, 266, 376, 48};
// Rows are 48 high, which leaves a gap of 10. The last, row(3), starts at 266 + 174 = 440 and ends
// at 488, inside the panel's lower edge at 510.
constexpr double kRowPitch = 58;

constexpr Rect row(int index) { return kFirstRow.moved(0, index * kRowPitch); }

/// For the two offers that nothing stands behind.
art::ButtonLook suspended(const std::string& label) {
  // GetCoinButton takes the first state for its open frame, so these offers look disabled even
  // when the level suffices.
  return art::secondary(label + "（休止中）").withStates({State::Disabled});
}

struct BtnTumecoinMc : GetCoinButton {
  // Passed on as the frame to show while locked, in place of the default Disabled.
  static constexpr int kLockedFrame = 3;
  BtnTumecoinMc(Seat seat, Solvane& root)
      : GetCoinButton(
            seat, art::primary("コインの獲得ページ", Icon::Link), [&root] { root.onTumecoin(); }, kLockedFrame) {}
};

struct BtnGetCoinCarewardMc : GetCoinButton {
  BtnGetCoinCarewardMc(Seat seat, Solvane& root)
      : GetCoinButton(seat, art::secondary("提携ページ", Icon::Link), [&root] { root.onCareward(); }) {}
};

struct BtnGetCoinAppMc : GetCoinButton {
  BtnGetCoinAppMc(Seat seat, Solvane& root) : GetCoinButton(seat, suspended("アプリ"), [&root] { root.onMetaps(); }) {}
};

struct BtnGetCoinAnimaPlayMc : GetCoinButton {
  BtnGetCoinAnimaPlayMc(Seat seat, Solvane& root)
      : GetCoinButton(seat, suspended("動画"), [&root] { root.displayAdcolony(); }) {}
};

// Not a GetCoinButton, since looking at past coins needs no level.
struct BtnCoinHistoryMc : art::Button {
  BtnCoinHistoryMc(Seat seat, Solvane& root)
      : Button(seat, art::secondary("コインの履歴", Icon::Clock), [&root] { root.onCoinHistory(); }) {}
};

void drawWindow(Picture& picture, Rect) {
  art::drawScrim(picture);
  art::drawPanel(picture, kPanel, "詰コイン");
  // The level is written out in this text, so it must be changed together with LEVEL_COINS.
  picture.text("コインはライトや創作のチェックに使えます。\r各ページはブラウザで開きます（獲得は LV 4 から）。",
               {48, 194, 384, 60}, art::kNote.centered().middle());
}

}  // namespace

CoinWindowMc::CoinWindowMc(Seat seat) : Popup(seat, art::onFrames({Shown}, drawWindow)) {
  add<BtnCloseMc>({"btn_close_mc", art::closeBoxOf(kPanel), {Shown}}, *this);
  add<BtnTumecoinMc>({"btn_tumecoin_mc", row(0), {Shown}}, root());
  add<BtnGetCoinCarewardMc>({"btn_careward_mc", row(1), {Shown}}, root());
  // These two share the third row side by side, with a gap of 10 between them.
  add<BtnGetCoinAppMc>({"btn_app_mc", row(2).column(0, 2, 10), {Shown}}, root());
  add<BtnGetCoinAnimaPlayMc>({"btn_anima_play_mc", row(2).column(1, 2, 10), {Shown}}, root());
  add<BtnCoinHistoryMc>({"btn_coin_history_mc", row(3), {Shown}}, root());
  // Without this, a window left open when its holder closed would still be open when the holder is
  // next shown.
  onAppear([this] { unDisplay(); });
}

}  // namespace solvane

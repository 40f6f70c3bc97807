/*
 * Lays out a question on the dialog's `Shown` frame: a scrim, a titled panel, the message and two
 * answer buttons, each given the dialog itself.
 */
#include "shell/common/ConfirmDialog.h"

#include "art/Panels.h"

namespace solvane {
namespace {

// Ends at y 478, 20 above the panel's lower edge at 498.
constexpr Rect kAnswers{60, 430, 360, 48};

}  // namespace

ConfirmDialog::ConfirmDialog(Seat seat, const Words& words)
    : Popup(seat),
      messageTxt(add<TextField>({"messageTxt", kMessage, {Shown}}, art::kBody.centered().middle(), words.message)),
      no(add<BtnNoMc>({"no", kAnswers.column(0, 2, 12), {Shown}}, *this, art::secondary(words.no))),
      yes(add<BtnYesMc>({"yes", kAnswers.column(1, 2, 12), {Shown}}, *this, art::primary(words.yes))) {
  setArt(art::onFrames({Shown}, [title = words.title](Picture& picture, Rect) {
    art::drawScrim(picture);
    art::drawPanel(picture, kPanel, title);
  }));
}

}  // namespace solvane

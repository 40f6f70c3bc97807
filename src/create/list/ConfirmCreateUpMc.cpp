/*
 * Asks whether to buy a slot, showing the unsent creations beside the slots available. Agreeing
 * sends a request; its reply updates the screen's slot count, from which the dialog takes its new
 * figures. The dialog closes once there is room for another creation.
 */
#include "create/list/ConfirmCreateUpMc.h"

#include <algorithm>

#include "art/Panels.h"
#include "create/CreateMc.h"
#include "shell/Solvane.h"

namespace solvane {

using namespace SolvaneConst;

namespace {

constexpr Rect kCounts{60, 314, 360, 46};
constexpr Rect kQuestion{60, 364, 360, 60};
constexpr double kDigitWidth = 15;

Numbered<NumberUnitMc> addCount(Clip& dialog, const std::string& name, const std::string& label, int column) {
  Clip& well =
      dialog.add({"", kCounts.column(column, 2, 12), {Screen::Shown}}, [label](Picture& picture, Rect box, int) {
        art::drawWell(picture, box);
        picture.text(label, box.inset(14, 0), art::kNote);
      });
  // The ones digit stands 14 from the right edge of its well, and each further digit lies 15 to
  // the left of the one before.
  const Rect ones{well.box().w - 14 - kDigitWidth, 0, kDigitWidth, kCounts.h};
  return well.addNumbered<NumberUnitMc>(3, {name, ones}, {-kDigitWidth, 0}, art::kFigure);
}

void showCount(const Numbered<NumberUnitMc>& digits, int count) {
  // Three digits cannot show more, so 1200 appears as 999. A count of 47 fills digits 1 and 2 with
  // 7 and 4 and hides the third, while 5 appears as 05.
  count = std::min(count, ConfirmCreateUpMc::kMostSlots);
  digits[1].display(count % 10);
  digits[2].display(count / 10 % 10);
  count < 100 ? digits[3].unDisplay() : digits[3].display(count / 100);
}

}  // namespace

ConfirmCreateUpMc::ConfirmCreateUpMc(Seat seat, CreateMc& screen)
    : ConfirmDialog(seat,
                    {.title = "創作枠がいっぱいです",
                     .message = "創作枠を増やしますか？\r(" + std::to_string(COIN_CREATEUP) + " コイン消費します)",
                     .yes = "増やす",
                     .no = "やめる"}),
      su(addCount(*this, "su", "未投稿の作品", 0)),
      au(addCount(*this, "au", "創作枠", 1)),
      screen_(screen) {
  // Moves the question below the two counts, which end at y 360.
  messageTxt.moveTo(kQuestion.origin());
  messageTxt.resize(kQuestion.w, kQuestion.h);
}

void ConfirmCreateUpMc::display(int able, int nosend) {
  ableCount = able;
  nosendCount = nosend;
  showCount(au, able);
  showCount(su, nosend);
  display();
}

void ConfirmCreateUpMc::onYes() {
  // Keeps a second press from buying twice while the first request is out. onNoReply releases the
  // flag, or the button would stay dead after a lost connection.
  if (loadingFlg) return;
  loader.request({.path = URL_CREATE_UP,
                  .loadingFlg = &loadingFlg,
                  .route = CONNECT_ERROR_CREATELIST,
                  .showsError = true,
                  .onReply = [this](const FormVars& reply) { tellCreateUp(reply); },
                  .onNoReply = [this] { loadingFlg = false; }});
}

void ConfirmCreateUpMc::tellCreateUp(const FormVars& reply) {
  // A reply without a valid number leaves the known slot count alone.
  if (reply.number("ab2").valid()) screen_.createData.ab2 = reply.number("ab2").clamped(0, kMostSlots);
  screen_.tellNewButton();
  // The purchase counts even if the dialog was closed meanwhile, so the data and the new button
  // are updated before this test.
  if (!displayFlg) return;
  display(screen_.ableCount(), nosendCount);
  // With 12 unsent creations, going from 12 to 13 slots closes the dialog. If there are still too
  // few, it stays open for another purchase.
  if (ableCount > nosendCount) unDisplay();
}

}  // namespace solvane

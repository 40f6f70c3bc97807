/*
 * Draws the detail frame's status, badge, send button and wish toggles, and passes their presses
 * to CreateMc. The drawing functions get their state as a frame number, so tellDetailControls
 * changes a look by having another frame shown. A press changes no record here: the screen sends a
 * request, and the controls are told anew after the reply.
 */
#include "create/detail/DetailControls.h"

#include "art/Panels.h"
#include "create/CreateMc.h"
#include "create/list/CreateUnitMc.h"

namespace solvane {
namespace {

using art::Icon;
using State = art::ButtonLook::State;

void drawStatus(Picture& picture, Rect box, int frame) {
  // Undoes the shift in CreateDetailStatusMc::tell: Accepted is 2, is shown as frame 3, and
  // becomes 2 again here.
  const auto status = static_cast<CreationRecord::Status>(frame - 1);
  if (status == CreationRecord::Accepted) return art::drawButton(picture, box, art::primary("入選を確認", Icon::Check));
  // With the box's right edge at 300, the badge runs from 192 to 292, which leaves 8 beside it as
  // well as above and below.
  drawStatusBadge(picture, {box.right() - 108, 8, 100, box.h - 16}, status, art::kChipText.sized(15));
}

void drawFestivalBadge(Picture& picture, Rect box, int frame) {
  if (frame == FesngMc::NoBadge) return;
  const Color color = frame == FesngMc::Code ? art::kVermilion : art::kSoft;
  picture.outline(box, color, box.h / 2, 1.2);
  picture.text(frame == FesngMc::Code ? "Ralvent 出題作" : "Ralvent 対象外", box.inset(8, 0), art::kChipText.in(color));
}

void drawSendButton(Picture& picture, Rect box, int frame) {
  if (frame == BtnCreateSendMc::kPreDescription) {
    return art::drawButton(picture, box, art::filled("解説とタグを書く", Icon::Edit));
  }
  art::drawButton(picture, box, art::primary("投稿する"),
                  frame == art::Button::Enabled ? State::Normal : State::Disabled);
}

void drawToggle(Picture& picture, Rect box, int frame, std::string_view label) {
  const bool available = frame != WishToggle::Unavailable;
  // The square is centred on x 22 and runs from 11 to 33, so the label at 42 stays clear of it.
  const Rect square = Rect::around({22, box.center().y}, 22, 22);
  available ? art::drawCard(picture, box) : art::drawOffCard(picture, box);
  picture.text(label, {42, 0, box.w - 46, box.h}, art::kNote.in(available ? art::kInk : art::kSoft).shrunk());
  // The lock takes the place of the tick, so a locked toggle does not show its value.
  if (!available) return art::drawIcon(picture, Icon::Lock, square.center(), art::kSoft, 18);

  picture.rect(square, frame == WishToggle::On ? art::kIndigo : art::kWhite, 6);
  picture.outline(square, art::kIndigoLight, 6, 1.6);
  if (frame == WishToggle::On) art::drawIcon(picture, Icon::Check, square.center(), art::kWhite, 17);
}

}  // namespace

CreateDetailStatusMc::CreateDetailStatusMc(Seat seat, CreateMc& screen) : Clip(seat, drawStatus) {
  onPress([this, &screen] {
    // The handler is set once for all statuses, so it has to test the current one at each press.
    if (okFlg == CreationRecord::Accepted) screen.onBtnCreateDetailStatus();
  });
}

void CreateDetailStatusMc::tell(CreationRecord::Status status) {
  okFlg = status;
  // Only an accepted creation reacts to a press, so only then does the clip dim.
  dimsWhileHeld = status == CreationRecord::Accepted;
  show(status + 1);
}

FesngMc::FesngMc(Seat seat) : Clip(seat, drawFestivalBadge) {}

MarkedButton::MarkedButton(Seat seat, art::ButtonLook look, Icon mark, Action action)
    : Button(seat, Painter{}, std::move(action)) {
  // The art is set here and not in the base's constructor, because it needs the look and the mark.
  setArt([look = std::move(look), mark](Picture& picture, Rect area, int frame) {
    art::drawButton(picture, area, look);
    if (frame != Marked) return;
    // With radius 10 the circle reaches 2 past the right edge and 4 above the top.
    const Point corner{area.w - 8, 6};
    picture.circle(corner, 10, mark == Icon::Check ? art::kGreen : art::kVermilion);
    art::drawIcon(picture, mark, corner, art::kWhite, 13);
  });
}

BtnCreateSendMc::BtnCreateSendMc(Seat seat, CreateMc& screen)
    : Button(seat, drawSendButton, [this, &screen] {
        // The frame at the moment of the press decides, so one button serves both tasks.
        currentFrame() == kPreDescription ? screen.onBtnPreDescription() : screen.onBtnCreateSend();
      }) {}

WishToggle::WishToggle(Seat seat, std::string label, std::function<void(int)> ask) : Clip(seat) {
  dimsWhileHeld = true;
  setArt(
      [label = std::move(label)](Picture& picture, Rect area, int frame) { drawToggle(picture, area, frame, label); });
  // Asks for the opposite value but leaves checkFlg as it is. It changes when checked() is called,
  // so a refused request leaves the toggle unchanged.
  onPress([this, ask = std::move(ask)] { ask(checkFlg ? 0 : 1); });
}

void WishToggle::checked(bool available, std::string_view value) {
  // While unavailable, checkFlg keeps its last value, and the next available call sets it anew.
  if (available) checkFlg = value == SolvaneConst::FLG_ON;
  passive = !available;
  show(!available ? Unavailable : checkFlg ? On : Off);
}

CheckPriorityMc::CheckPriorityMc(Seat seat, CreateMc& screen)
    : WishToggle(seat, "優先を希望", [&screen](int check) { screen.onCheckPriority(check); }) {}

CheckReturnMc::CheckReturnMc(Seat seat, CreateMc& screen)
    : WishToggle(seat, "返送を希望", [&screen](int check) { screen.onCheckReturn(check); }) {}

}  // namespace solvane

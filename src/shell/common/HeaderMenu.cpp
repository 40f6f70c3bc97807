#include "shell/common/HeaderMenu.h"

#include "art/Panels.h"
#include "shell/Solvane.h"
#include "shell/common/Buttons.h"

namespace solvane {

HeaderMenu::HeaderMenu(Seat seat, std::string title, Painter content) : Popup(seat) {
  setArt([this, title = std::move(title), content = std::move(content)](Picture& picture, Rect area, int frame) {
    if (frame == Hidden) return;
    // A screen that has taken the news line away may have put controls in its place.
    art::drawBacking(picture, root().isNewsLineInPlace() ? art::kScreenBand : art::kModalArea);
    art::drawTitleBand(picture);
    picture.text(title, art::kTitleText, art::kTitle.centered());
    if (content) content(picture, area, frame);
  });
  add<BtnHeadCloseMc>({"btn_head_close_mc", art::kTitleRightButton, Frames::from(Shown)}, *this);
}

}  // namespace solvane

/*
 * Lays out the tag window of the detail, with its scrim and panel, the grid of slots, the notice
 * and the save button. The notice chooses its text by its own frame, which the window sets from
 * the user's level when it opens. The constructor also starts the check of the save state that
 * runs on every frame.
 */
#include "art/Panels.h"
#include "browse/tags/DetailTagWindowMc.h"
#include "browse/tags/TagGrid.h"
#include "shell/SolvaneConst.h"
#include "shell/common/Buttons.h"

namespace solvane {
namespace {

/// Exactly over the card of the detail.
constexpr Rect kPanel{12, 142, 456, 548};
constexpr Rect kFirstLine{28, 202, 424, 56};
constexpr double kSlotGap = 8;
constexpr Rect kNotice{28, 530, 424, 76};
constexpr Rect kSave{120, 622, 240, 52};

void drawWindow(Picture& picture, Rect) {
  art::drawScrim(picture);
  art::drawPanel(picture, kPanel, "作品のタグ");
}

void drawNotice(Picture& picture, Rect box, int frame) {
  art::drawWell(picture, box);
  if (frame == DetailTagWindowMc::LevelTooLow) {
    // The level comes from the same constant that mayEdit() tests, so the text follows when the
    // rule changes.
    picture.text("タグは LV " + std::to_string(SolvaneConst::LEVEL_TAGS) + " から編集できます。", box,
                 art::kBody.heavy().in(art::kVermilion).centered());
  } else {
    picture.text("枠を押してタグを選び、最後に保存します。\r鍵つきのタグは、作者だけが変更できます。", box,
                 art::kNote.centered().middle());
  }
}

}  // namespace

DetailTagWindowMc::DetailTagWindowMc(Seat seat)
    : Popup(seat, art::onFrames({Shown}, drawWindow)),
      units(addTagGrid(*this, kSlots, kFirstLine, kSlotGap, {Shown})),
      tag_description_mc(add({"tag_description_mc", kNotice, {Shown}}, drawNotice)),
      btn_save_mc(add<BtnSaveMc>({"btn_save_mc", kSave, {Shown}}, *this)) {
  add<BtnCloseMc>({"btn_close_mc", art::closeBoxOf(kPanel), {Shown}}, *this);
  onEveryFrame([this] { watchSave(); });
}

}  // namespace solvane

/*
 * Runs a two-state bookmark button whose look changes on tell, not on the press. A press only
 * starts the on or off action; the holder later calls announce for a change made, or tell for a
 * state it has loaded, and that switches the frame and displayCode together.
 */
#include "browse/authors/BookmarkToggle.h"

#include "shell/Solvane.h"
#include "shell/common/EffectMc.h"

namespace solvane {

using namespace SolvaneConst;

BookmarkToggle::BookmarkToggle(Seat seat, const std::string& subject, Action on, Action off)
    : Button(seat, Painter{}, [this, on = std::move(on), off = std::move(off)] {
        if (displayFlg) displayCode == DISPLAYCODE_READY ? off() : on();
      }) {
  setArt([subject](Picture& picture, Rect area, int frame) {
    art::drawButton(picture, area,
                    frame == Bookmarked ? art::filled(subject + "のブックマークを外す", art::Icon::BookmarkFilled)
                                        : art::secondary(subject + "をブックマークする", art::Icon::Bookmark));
  });
}

void BookmarkToggle::tell(bool bookmarked) {
  displayFlg = true;
  displayCode = bookmarked ? DISPLAYCODE_READY : DISPLAYCODE_NOREADY;
  show(bookmarked ? Bookmarked : NotBookmarked);
}

void BookmarkToggle::announce(bool bookmarked) {
  tell(bookmarked);
  rootOf(*this).effect_mc.show(bookmarked ? EffectMc::EFFECT_BOOKMARK_ON : EffectMc::EFFECT_BOOKMARK_OFF);
}

void BookmarkToggle::reset() {
  tell(false);
  // Must follow tell, which raises the flag; the other order would leave presses live.
  displayFlg = false;
}

}  // namespace solvane

/*
 * Holds the tag that one clip stands for and draws it, as a slot or as a picker row. Tags come in
 * through `tell`, which picks the frame, stores the values and asks for a redraw; `tellFrom` only
 * reads one numbered row of a reply and passes it on. `paint` chooses the look from `tagName`,
 * `inviting_` and the frame of `lock_mc`, so these are set before `redraw`.
 */
#include "browse/tags/TagUnit2.h"

#include "art/Panels.h"

namespace solvane {
namespace {

constexpr double kIconRoom = 34;
constexpr double kIconSize = 17;
constexpr double kPadding = 8;
constexpr double kLockSize = 20;

void drawLock(Picture& picture, Rect box) {
  picture.circle(box.center(), box.w / 2, art::kIndigo);
  art::drawIcon(picture, art::Icon::Lock, box.center(), art::kWhite, 13);
}

}  // namespace

TagUnit2::TagUnit2(Seat seat)
    : Clip(seat),
      nameTxt(add<TextField>({"nameTxt", {kIconRoom, 0, box().w - kIconRoom - kPadding, box().h}, {Slot}},
                             art::kStrong.sized(15).in(art::kIndigo).middle().spaced(1.25))),
      lock_mc(add({"lock_mc", Rect::around({kIconRoom / 2 + 2, box().h / 2}, kLockSize, kLockSize), {Slot}},
                  art::onFrames({Locked}, drawLock))) {
  dimsWhileHeld = true;
  setArt(art::onFrames({Slot}, [this](Picture& picture, Rect) { paint(picture); }));
}

void TagUnit2::tell(int slot, int tagId, const std::optional<std::string>& newName, bool locked) {
  show(newName ? Slot : Blank);
  if (!newName) return;
  unitNumber = slot;
  id = tagId;
  tagName = *newName;
  lockFlg = locked;
  nameTxt.setText(tagName);
  // An empty slot shows no lock even when `locked` is true, though `lockFlg` keeps the value for
  // the press handler.
  lock_mc.show(locked && !tagName.empty() ? Locked : Open);
  redraw();
}

void TagUnit2::tellFrom(const FormVars& tagData) {
  const FormVars tag = tagData.row(unitNumber);
  // A reply without a tag for this number leaves the clip as it was; it does not clear it.
  if (!tag.has("tag_id")) return;
  tell(unitNumber, tag.number("tag_id").intOr(0), tag.get("tag_name"), tag.number("lock_flg") == 1);
}

void TagUnit2::invite(bool inviting) {
  inviting_ = inviting;
  redraw();
}

void TagUnit2::paint(Picture& picture) const {
  const Point icon{kIconRoom / 2 + 2, box().h / 2};
  if (tagName.empty()) {
    picture.touchArea(box());
    picture.stroke(Path::rect(box().inset(0.5), art::kRadius), art::kSoft.faded(0.6), 1, true);
    if (!inviting_) return;
    art::drawIcon(picture, art::Icon::Plus, icon, art::kSoft, kIconSize);
    picture.text("タグを選ぶ", nameTxt.box().moved(kIconRoom, 0), art::kNote);
    return;
  }
  picture.rect(box(), art::kMist, art::kRadius);
  picture.outline(box(), art::kIndigoLight.faded(0.3), art::kRadius);
  // The lock is centred on the same point, x = 34 / 2 + 2 = 19, so this icon gives way to it.
  if (lock_mc.currentFrame() == Open) art::drawIcon(picture, art::Icon::Tag, icon, art::kIndigoLight, kIconSize);
}

}  // namespace solvane

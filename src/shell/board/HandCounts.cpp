/*
 * Tallies the pieces in hand by kind and shows each count as a badge on the slot of that kind.
 * Hand pieces go one by one into a tally through countHandPiece, and a HandCounts clip takes the
 * finished tally in tell, which sets plate, mark and number together. The clip keeps no count of
 * its own, so a changed tally shows only after the next tell.
 */
#include "shell/board/HandCounts.h"

#include <algorithm>

#include "art/Panels.h"

namespace solvane {
namespace {

constexpr int kCountedKinds = SolvaneConst::KOMA_KIND_KAKU;
enum Badge { Empty = 1, Counted = 2 };

}  // namespace

void countHandPiece(int kind, std::string_view xybn, HandTally& sentePos, HandTally& gotePos) {
  // An unreadable code reads as a piece in gote's hand, so it counts into gotePos.
  HandTally& tally = PieceCode::of(xybn).gote ? gotePos : sentePos;
  // A kind outside the array is dropped rather than written out of bounds, and index 0 stays
  // unused.
  if (kind >= 1 && kind < std::ssize(tally)) ++tally[kind];
}

HandCounts::HandCounts(Seat seat, const BoardLayout& layout, bool gote, const std::string& markPrefix,
                       const std::string& countPrefix)
    : Clip(seat) {
  passive = true;
  // A third of a square's height, held between 13 and 17: a pitch of 48 gives 16, and so a width
  // of 25.6.
  const double height = std::clamp(layout.pitch.y / 3, 13.0, 17.0);
  const double width = height * 1.6;
  const TextStyle style = art::kChipText.sized(height - 3);
  const Painter pill = art::onFrames({Counted}, [](Picture& picture, Rect area) { art::drawChip(picture, area); });

  for (int kind = 1; kind <= kCountedKinds; ++kind) {
    const Rect slot = layout.handSlot(kind, gote);
    const std::string number = std::to_string(kind);
    Clip& badge = add({"", {slot.right() - width, slot.bottom() - height, width, height}}, pill);
    // The three lists grow in order of kind, because tell looks them up by kind.
    badges_.append(badge);
    koTxt.append(badge.add<TextField>({markPrefix + number, {width * 0.1, -0.5, width * 0.32, height}}, style));
    kcTxt.append(badge.add<TextField>({countPrefix + number, {width * 0.38, -0.5, width * 0.54, height}}, style));
  }
}

void HandCounts::tell(const HandTally& tally) {
  for (int kind = 1; kind <= kCountedKinds; ++kind) {
    const bool any = tally[kind] > 0;
    badges_[kind].show(any ? Counted : Empty);
    koTxt[kind].setText(any ? "x" : "");
    kcTxt[kind].setText(any ? std::to_string(tally[kind]) : "");
  }
}

}  // namespace solvane

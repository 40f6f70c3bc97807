/*
 * Defines where the detail's preview places its pieces, and a piece clip that tells the detail
 * when it enters a hand.
 */
#pragma once

#include "browse/detail/WorkDetailMc.h"
#include "shell/board/PieceClip.h"

namespace solvane {

inline constexpr BoardLayout kDetailLayout{{SolvaneConst::KOMAX_START_FORD, SolvaneConst::KOMAY_START_FORD},
                                           {SolvaneConst::KOMADX_FORD, SolvaneConst::KOMADY_FORD},
                                           SolvaneConst::KOMADAI_SENTE_FORD,
                                           SolvaneConst::KOMADAI_GOTE_FORD};

/// A piece of the detail's preview.
class KomaAllForDetailMc : public PieceClip {
 public:
  KomaAllForDetailMc(Seat seat, WorkDetailMc& detail) : PieceClip(seat, kDetailLayout), detail_(detail) {}

 private:
  // setDefaultKoma() calls formatMochigoma() before it lays out the pieces and tellMochigoma()
  // after, so reports made during the layout fall between the two.
  void enteredHand() override { detail_.addMochigoma(komaKindNumber, xybn); }

  WorkDetailMc& detail_;
};

}  // namespace solvane

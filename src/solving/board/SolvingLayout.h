#pragma once

#include "art/Boards.h"
#include "shell/board/BoardLayout.h"

namespace solvane {

/// In stage coordinates. The defender's hand lies above the stage, so it is never seen.
inline constexpr BoardLayout kSolvingLayout{.start = {SolvaneConst::KOMAX_START, SolvaneConst::KOMAY_START},
                                            .pitch = {SolvaneConst::KOMADX, SolvaneConst::KOMADY},
                                            .senteHandY = SolvaneConst::KOMADAI_SENTE,
                                            .goteHandY = SolvaneConst::KOMADAI_GOTE};
static_assert(kSolvingLayout.squares().right() + art::kLabelRoom <= kStageRect.w, "the names of the ranks fit beside");

}  // namespace solvane

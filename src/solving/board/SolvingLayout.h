#pragma once

#include "shell/board/BoardLayout.h"

namespace solvane {

/// In stage coordinates. The defender's hand lies above the stage, so it is never seen.
inline constexpr BoardLayout kSolvingLayout{.start = {SolvaneConst::KOMAX_START, SolvaneConst::KOMAY_START},
                                            .pitch = {SolvaneConst::KOMADX, SolvaneConst::KOMADY},
                                            .senteHandY = SolvaneConst::KOMADAI_SENTE,
                                            .goteHandY = SolvaneConst::KOMADAI_GOTE};
static_assert(kSolvingLayout.squares().right() <= kStageRect.w, "the board spans the stage, and no more");

}  // namespace solvane

#pragma once

#include "shell/board/BoardLayout.h"

namespace solvane {

/// Where the creator's-solution screen lies on the stage. Its layout constants count from here.
inline constexpr Point kSakuiOrigin{574.05, 240.15};

/// A place on the stage in that screen's coordinates.
constexpr Rect inSakui(Rect onStage) { return onStage.moved(-kSakuiOrigin.x, -kSakuiOrigin.y); }

inline constexpr double kGoteHandShift = -120;

// On the stage.
inline constexpr Rect kStepBackButton{8, 88, 100, 44};
inline constexpr Rect kStepNextButton{200, 88, 100, 44};

/// The defender's hand lies 120 to the left of the files, above them, which takes the slots of the kings off the
/// stage: the second king waits there.
inline constexpr BoardLayout kSakuiLayout{.start = {SolvaneConst::KOMAX_START_CS, SolvaneConst::KOMAY_START_CS},
                                          .pitch = {SolvaneConst::KOMADX_CS, SolvaneConst::KOMADY_CS},
                                          .senteHandY = SolvaneConst::KOMADAI_SENTE_CS,
                                          .goteHandY = SolvaneConst::KOMADAI_GOTE_CS,
                                          .goteHandShift = kGoteHandShift};

}  // namespace solvane

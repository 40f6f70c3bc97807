/*
 * Passes a press to the board's onFestivalWorkNext, looking up the root when pressed, not when
 * built.
 */
#include "events/festival/BtnFestivalWorkNextMc.h"

#include "shell/Solvane.h"
#include "solving/board/ShogibanMc.h"

namespace solvane {

BtnFestivalWorkNextMc::BtnFestivalWorkNextMc(Seat seat)
    : Button(seat, art::primary("次の問題", art::Icon::Next),
             [this] { rootOf(*this).shogiban_mc.onFestivalWorkNext(); }) {}

}  // namespace solvane

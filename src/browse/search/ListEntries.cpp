/*
 * Defines three ready-made buttons that look up the root when pressed and call its handler, so a
 * screen can add them with nothing but a seat.
 */
#include "browse/search/ListEntries.h"

#include "shell/Solvane.h"

namespace solvane {

using art::Icon;

BtnWorklistMc::BtnWorklistMc(Seat seat)
    : Button(seat, art::bare(Icon::Search, "作品"), [this] { rootOf(*this).onIconAnswerMc(); }) {}

BtnBookMarkMc::BtnBookMarkMc(Seat seat)
    : Button(seat, art::secondary("ブックマーク", Icon::Bookmark), [this] { rootOf(*this).onBtnBookmark(); }) {}

BtnAnswerFlgOnMc::BtnAnswerFlgOnMc(Seat seat)
    : Button(seat, art::secondary("解答済み", Icon::Check), [this] { rootOf(*this).onBtnAnswerFlgOn(); }) {}

}  // namespace solvane

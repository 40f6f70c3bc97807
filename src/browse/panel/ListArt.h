#pragma once

#include <string>
#include <string_view>

#include "stage/TextField.h"

// What the lists have in common. Backings and texts show on their holder's shown frame.

namespace solvane {

/// The rows of a list that has seven to a page.
inline constexpr Rect kFirstListRow{12, 142, 456, 65};
inline constexpr Point kListRowPitch{0, 71};

/// The backing of a list that the root's title bar names.
Painter listArt();
/// The backing and the title band of a list that covers the screen which opened it.
Painter listPanelArt(std::string heading);
/// Says what the list is of, below the title band.
TextField& addListTitle(Clip& panel, std::string name = "titleTxt");
/// Says that the list is empty. It starts invisible.
TextField& addEmptyNote(Clip& panel, std::string_view words);
/// Lies over a row while it asks for a confirmation.
void drawQuestionCard(Picture& picture, Rect box);

}  // namespace solvane

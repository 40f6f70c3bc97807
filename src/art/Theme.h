#pragma once

#include "stage/Geometry.h"
#include "stage/Style.h"

// Calm and Japanese: paper, ink, indigo, one vermilion accent and a wooden board.

namespace solvane::art {

inline constexpr Color kPaper{0xF6F1E7};
inline constexpr Color kCard{0xFFFDF8};
inline constexpr Color kLine{0xDDD3C2};
inline constexpr Color kInk{0x26221E};
inline constexpr Color kSoft{0x6B6258};
inline constexpr Color kIndigo{0x1F3550};
inline constexpr Color kIndigoLight{0x2E4A6B};
inline constexpr Color kMist{0xE6EBEE};
inline constexpr Color kVermilion{0xB93A2B};
inline constexpr Color kWood{0xE8C685};
inline constexpr Color kGrid{0x5A4326};
inline constexpr Color kGreen{0x2F6F4F};
inline constexpr Color kGold{0xC9A24B};
inline constexpr Color kOff{0xE9E2D4};
inline constexpr Color kWhite{0xFFFFFF};

inline constexpr TextStyle kTitle{.size = 20, .color = kInk, .serif = true, .bold = true};
inline constexpr TextStyle kStrong{.size = 17, .color = kInk, .bold = true};
inline constexpr TextStyle kBody{.size = 16, .color = kInk};
inline constexpr TextStyle kNote{.size = 15, .color = kSoft};
/// Only for the label beside a figure, and for marks inside small shapes.
inline constexpr TextStyle kCaption{.size = 13, .color = kSoft};
inline constexpr TextStyle kFigure = kStrong.sized(22).centered().shrunk();

inline constexpr double kRadius = 10;
inline constexpr double kMargin = 12;
inline constexpr double kTouchSize = 44;

// The bands of the stage, from the top.
inline constexpr Rect kHeaderBand{0, 0, 480, 48};
inline constexpr Rect kToastBand{0, 48, 480, 38};
inline constexpr Rect kTitleBand{0, 86, 480, 48};
inline constexpr Rect kScreenBand{0, 134, 480, 562.8};
inline constexpr Rect kNewsBand{0, 696.8, 480, 28.2};
inline constexpr Rect kBannerBand{0, 725, 480, 75};
/// What a modal panel shuts off: the title, the screen and the news line.
inline constexpr Rect kModalArea{0, 86, 480, 639};

// The places of a title band's buttons and of its text between them.
inline constexpr Rect kTitleLeftButton{4, 88, 44, 44};
inline constexpr Rect kTitleRightButton{432, 88, 44, 44};
inline constexpr Rect kTitleText{52, 86, 376, 48};

}  // namespace solvane::art

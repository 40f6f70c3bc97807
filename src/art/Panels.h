#pragma once

#include <string_view>

#include "art/Icons.h"
#include "art/Theme.h"
#include "stage/Clip.h"
#include "stage/Picture.h"

namespace solvane::art {

/// Opaque paper. The solving board is never hidden, so every screen starts with this.
void drawBacking(Picture& picture, Rect box = kScreenBand);
/// Dims and shuts off what lies behind a modal panel.
void drawScrim(Picture& picture, Rect box = kModalArea);
/// The ground of the title band, for a screen that brings its own header.
void drawTitleBand(Picture& picture, Rect box = kTitleBand);

/// A list row or a tile.
void drawCard(Picture& picture, Rect box);
/// The same when it is locked or switched off.
void drawOffCard(Picture& picture, Rect box);
/// A panel that floats above a screen, with an optional title in its first `kPanelTitleHeight` units.
void drawPanel(Picture& picture, Rect box, std::string_view title = {});
inline constexpr double kPanelTitleHeight = 52;
/// Where a panel's close button goes.
constexpr Rect closeBoxOf(Rect panel) { return {panel.right() - kTouchSize - 4, panel.y + 4, kTouchSize, kTouchSize}; }
/// A sunken area inside a card, for figures and read-only text.
void drawWell(Picture& picture, Rect box);
/// The box of an entry field.
void drawEntry(Picture& picture, Rect box, int frame);

void drawHeading(Picture& picture, Rect box, std::string_view text);
/// A pill, as for a level. Its text goes in `kChipText`.
void drawChip(Picture& picture, Rect box, Color color = kIndigo);
inline constexpr TextStyle kChipText = kCaption.heavy().in(kWhite).centered().shrunk();
/// A round seal with one or two characters.
void drawStamp(Picture& picture, Point center, double radius, std::string_view text, Color color = kVermilion);

/// A painter that draws on the given frames only.
Painter onFrames(Frames frames, std::function<void(Picture&, Rect)> draw);

}  // namespace solvane::art

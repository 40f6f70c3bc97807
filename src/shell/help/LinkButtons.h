#pragma once

#include "art/Button.h"

// The help's ways out to the browser.

namespace solvane {

class Solvane;

struct BtnHonshiLinkMc : art::Button {
  BtnHonshiLinkMc(Seat seat, Solvane& root);
};

struct BtnMagazineMc : art::Button {
  BtnMagazineMc(Seat seat, Solvane& root);
};

struct BtnLinkMc : art::Button {
  BtnLinkMc(Seat seat, Solvane& root);
};

struct BtnBbsMc : art::Button {
  BtnBbsMc(Seat seat, auto& holder)
      : Button(seat, art::secondary("掲示板", art::Icon::Link), [&holder] { holder.onBBS(); }) {}
};

/// A grid of that width at the holder's origin, with a button for each of the maker's other apps.
void addOtherAppButtons(Clip& holder, double width, const Frames& frames);

}  // namespace solvane

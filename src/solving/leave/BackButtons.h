#pragma once

#include "art/Button.h"

namespace solvane {

class Solvane;

/// To the festival's detail during a run, otherwise to the work list. Refused while a rating is on its way.
bool goBackFromBoard(Solvane& root);

/// Asks first.
struct BtnBackMc : art::Button {
  explicit BtnBackMc(Seat seat);
};

/// Leaves at once.
struct BtnBacklistMc : art::Button {
  explicit BtnBacklistMc(Seat seat, art::ButtonLook look = art::bare(art::Icon::Back));
};

/// The same in words, beneath the result panel.
struct BtnBacklistMc2 : BtnBacklistMc {
  explicit BtnBacklistMc2(Seat seat) : BtnBacklistMc(seat, art::filled("作品一覧へ", art::Icon::List)) {}
};

/// Holds the board's back button; its frames are `Solvane::BackButton`.
struct BackButtonHolder : Clip {
  explicit BackButtonHolder(Seat seat);
};

}  // namespace solvane

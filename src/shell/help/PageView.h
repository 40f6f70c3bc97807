#pragma once

#include "shell/common/Screen.h"

namespace solvane::help {

struct Page;

/// Sets a page in its box.
class PageView : public AppClip {
 public:
  /// Where the parts of the open page have come to lie, in the parent's coordinates.
  struct Places {
    Rect focus;
    Rect room;
    double bottom = 0;
  };

  /// `gap` lies between two blocks.
  PageView(Seat seat, double gap) : AppClip(seat), gap_(gap) {}

  void open(const Page& page);
  const Places& places() const { return places_; }

 private:
  double gap_;
  Places places_;
};

}  // namespace solvane::help

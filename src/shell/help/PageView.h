#pragma once

#include "shell/common/Screen.h"

namespace solvane::help {

struct Page;

/// Sets a page in its box.
class PageView : public AppClip {
 public:
  /// `gap` lies between two blocks.
  PageView(Seat seat, double gap);

  /// Lies in the page's `Room`. Its frame is the page's number, so a child of it names the pages that it shows on.
  Clip& room_mc;

  void open(const Page& page, int number);
  /// The square that the page asks the reader to press, in the parent's coordinates; empty for none.
  Rect focus() const { return focus_; }

 private:
  double gap_;
  Rect focus_;
};

}  // namespace solvane::help

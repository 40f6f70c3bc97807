#pragma once

#include "shell/board/BoardDesign.h"

namespace solvane::help {

struct Page;

/// Sets a page in its box, with its boards and pieces in the design that is set.
class PageView : public AppClip, public FollowsDesign {
 public:
  /// `gap` lies between two blocks.
  PageView(Seat seat, double gap);

  /// Lies in the page's `Room`. Its frame is the page's number, so a child of it names the pages that it shows on.
  Clip& room_mc;

  void open(const Page& page, int number);
  /// Sets the open page again.
  void followDesign() override;
  /// The square that the page asks the reader to press, in the parent's coordinates; empty for none.
  Rect focus() const { return focus_; }

 private:
  double gap_;
  Rect focus_;
  const Page* page_ = nullptr;
};

}  // namespace solvane::help

#pragma once

#include "events/common/EventList.h"

namespace solvane {

/// What the list of months and the list of a month's players have in common.
class MvpList : public EventList {
 public:
  void display() { showScreen(); }
  void displayList() {
    display();
    displayPage();
  }

 protected:
  using EventList::EventList;

 private:
  /// From beyond the end of a list that has become shorter, next leads to its last page.
  void turn(int step) override { turnTo(step > 0 ? std::min(page + step, maxpage) : page + step); }
};

}  // namespace solvane

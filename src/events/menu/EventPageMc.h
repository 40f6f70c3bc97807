#pragma once

#include "shell/common/Paging.h"

namespace solvane {

/// The way into all events: two pages of buttons.
class EventPageMc : public PagedScreen {
 public:
  enum PageFrame { FirstPage = 2, SecondPage = 3 };

  explicit EventPageMc(Seat seat);

  PageNumber& page_mc;

  void display();
  void unDisplay() { hideScreen(); }
  void onBtnClose();

  void onEventFestival();
  void onEventColosseum();
  void onEventDesignate();
  void onEventPrize();
  void onEventMvpplayer();

 private:
  void showPage() override;
  /// For the lists that bring a header of their own.
  void leaveUntitled();
};

}  // namespace solvane

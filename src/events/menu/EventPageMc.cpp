/*
 * Runs the event menu and leads from it to the event screens. Opening it sets the title bar and
 * turns to page 1, and showPage() picks the frame for the page. Each event handler hides the menu
 * before it displays the chosen screen.
 */
#include "events/menu/EventPageMc.h"

#include "events/colosseum/ColosseumPageMc.h"
#include "events/designate/DesignateListMc.h"
#include "events/designate/PrizeListMc.h"
#include "events/festival/FestivalPageMc.h"
#include "events/mvp/MvpPlayerListMc.h"
#include "shell/Solvane.h"
#include "shell/title/TitleBarMc.h"

namespace solvane {

void EventPageMc::display() {
  root().title_bar_mc.show(TitleBarMc::Event);
  root().title_bar_mc.titleTxt.setText("イベント一覧");
  turnTo(1);
}

void EventPageMc::showPage() {
  showScreen(page == 1 ? FirstPage : SecondPage);
  page_mc.tell(page, maxpage);
  tellPagingButtons();
}

void EventPageMc::onBtnClose() { root().onLogo(); }

void EventPageMc::onEventFestival() {
  unDisplay();
  root().festival_page_mc.display();
  // display() shows the screen without rows, so the list has to be asked for its first page
  // separately.
  root().festival_page_mc.displayFestivalList(1);
}

void EventPageMc::onEventColosseum() {
  unDisplay();
  root().colosseum_page_mc.display();
}

void EventPageMc::onEventDesignate() {
  leaveUntitled();
  root().designate_list_mc.display();
}

void EventPageMc::onEventPrize() {
  leaveUntitled();
  root().prize_list_mc.display();
}

void EventPageMc::onEventMvpplayer() {
  leaveUntitled();
  root().mvp_player_list_mc.displayList();
}

// Runs before the list is displayed, so whatever the list then does to the title bar has the last
// word.
void EventPageMc::leaveUntitled() {
  unDisplay();
  root().title_bar_mc.show(TitleBarMc::Untitled);
}

}  // namespace solvane

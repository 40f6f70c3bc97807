/*
 * Lists the colosseum's classes and opens the detail screen of the one pressed, provided that the
 * user's level allows it. Each opening empties the detail screen's cache of months, and closing
 * takes down the ranking and the detail before the menu returns.
 */
#include "events/colosseum/ColosseumPageMc.h"

#include "events/menu/EventPageMc.h"
#include "shell/Solvane.h"
#include "shell/title/TitleBarMc.h"

namespace solvane {

void ColosseumPageMc::display() {
  showScreen();
  root().title_bar_mc.titleTxt.setText(kTitle);
  colosseum_detail_mc.colosseum_detail.clear();
  int category = Easy;
  for (art::Button* button :
       {&btn_colosseum_easy_mc, &btn_colosseum_normal_mc, &btn_colosseum_hard_mc, &btn_colosseum_lunatic_mc}) {
    button->show(isColosseumLevel(category++) ? art::Button::Enabled : art::Button::Disabled);
  }
}

void ColosseumPageMc::unDisplay() {
  // Whatever was open, the next visit starts at the classes.
  colosseum_detail_mc.colosseum_ranking_mc.unDisplay();
  colosseum_detail_mc.unDisplay();
  root().title_bar_mc.titleTxt.setText("イベント一覧");
  hideScreen();
}

void ColosseumPageMc::onColosseum(int category) {
  if (isColosseumLevel(category)) colosseum_detail_mc.display(category, "");
}

bool ColosseumPageMc::isColosseumLevel(int category) const {
  // The range test must come first, as it keeps the index into kGates within 0 to 3. At level 12,
  // Easy and Normal pass and Hard (19) fails.
  return category >= Easy && category <= Lunatic && root().userLevel() >= kGates[category - Easy];
}

void ColosseumPageMc::onBtnClose() {
  unDisplay();
  root().event_page_mc.display();
}

}  // namespace solvane

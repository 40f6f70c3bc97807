/*
 * Checks that the event menu stays shut at level three, and that at level four it turns its pages
 * and reopens on the first.
 */
#include "harness/AppTest.h"

namespace solvane {
namespace {

using EventMenu = AppTest;

TEST_F(EventMenu, OpensFromLevelFourAndTurnsBetweenItsTwoPages) {
  startLoggedIn(3);
  press("top_menu_3");
  EXPECT_EQ(frame("event_page_mc"), 1);

  startLoggedIn(4);
  press("top_menu_3");
  shot("event-menu-1");
  // Frame 1 means closed; the pages are frames 2 and 3, and neither end wraps.
  for (const auto& [button, shown] :
       {std::pair("BtnNormalBackMc", 2), {"BtnNormalNextMc", 3}, {"BtnNormalNextMc", 3}}) {
    press(std::string("event_page_mc.") + button);
    EXPECT_EQ(frame("event_page_mc"), shown);
  }
  shot("event-menu-2");

  press("title_bar_mc.BtnCloseMc");
  EXPECT_TRUE(canPress("top_menu_3"));
  press("top_menu_3");
  EXPECT_EQ(frame("event_page_mc"), 2);
}

}  // namespace
}  // namespace solvane

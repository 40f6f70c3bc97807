/*
 * Covers the search menu with its tabs for level, work number and tags, and its buttons for other
 * lists. A test sets a condition, presses a search button and compares the request that goes out
 * with the expected fields. Some conditions outlast the menu, and the level even outlasts a new
 * login, so tests open the menu again to see what was kept.
 */
#include <gmock/gmock.h>

#include "harness/AppTest.h"

namespace solvane {
namespace {

using testing::IsEmpty;

struct SearchMenu : AppTest {
  void open(int level = 12) {
    startLoggedIn(level);
    press("icon_answer_mc");
  }
  void pressTimes(const char* path, int times) {
    for (int i = 0; i < times; ++i) press(path);
  }
};

TEST_F(SearchMenu, TheLevelStaysBetweenOneAndTheUsersOwnUpToThirty) {
  for (const auto& [userLevel, cap] : {std::pair{12, "12"}, {45, "30"}}) {
    open(userLevel);
    press("CondLvdownMc");
    EXPECT_EQ(text("condLevelTxt"), "1");
    // From level 1, 35 presses go past both caps: 12 is the user's own level, and 45 is cut to 30.
    pressTimes("CondLvupMc", 35);
    EXPECT_EQ(text("condLevelTxt"), cap);
  }
  shot("search-level");
}

TEST_F(SearchMenu, OnlyASearchStoresTheLevel) {
  open(25);
  pressTimes("CondLvupMc", 19);
  press("btn_search_mc");
  EXPECT_EQ(reply("works/getSearchWorkList2/1", {}), withSession({{"level", 20}, {"status", 9}}));
  EXPECT_EQ(frame("answer_menu_mc"), 1);

  open(12);
  press("CondLvupMc");
  // The stored level is 20 and is shown as 12 for this user. Coming back to the tab reads the
  // stored 20 again, so one step down sends 19.
  EXPECT_EQ(text("condLevelTxt"), "12");
  press("tab_workid_search_mc");
  press("tab_level_search_mc");
  press("CondLvdownMc");
  press("btn_all_search_mc");
  EXPECT_EQ(sent("works/getAllSearchWorkList/1"), withSession({{"level", 19}, {"status", 9}}));
}

TEST_F(SearchMenu, AWorkNumberNeedsADigitAndGoesAsTyped) {
  open();
  press("tab_workid_search_mc");
  EXPECT_EQ(text("condWorkidTxt"), "0");
  shot("search-number");
  for (const char* refused : {"", "abc"}) {
    type("condWorkidTxt", refused);
    press("BtnSearchWorkidMc");
    EXPECT_THAT(pending(), IsEmpty());
  }
  // Has digits, so it passes, and the letter is sent along with them.
  type("condWorkidTxt", "12a");
  press("BtnSearchWorkidMc");
  EXPECT_EQ(sent("works/getWorkidSearchWorkList/1"), withSession({{"workid", "12a"}, {"status", 9}}));

  press("icon_answer_mc");
  EXPECT_EQ(text("condWorkidTxt"), "12a");
  EXPECT_EQ(std::pair(frame("tab_level_search_mc"), frame("tab_workid_search_mc")), std::pair(1, 2));
}

TEST_F(SearchMenu, TagsKeepTheirSlotsUntilTheyAreCleared) {
  open();
  press("tab_tag_search_mc");
  press("answer_menu_mc.unit3");
  reply("tags/getList/", {{"maxpage", 1}, {"id1", 7}, {"name1", "頭金"}});
  press("setting_tag_window.unit1");
  shot("search-tags");
  press("BtnSearchTagMc");
  // The tag's id goes out under the number of its slot, and an empty slot goes out as 0.
  EXPECT_EQ(reply("tags/search/", {}),
            withSession({{"status", 9}, {"page", 1}, {"tag1", 0}, {"tag2", 0}, {"tag3", 7}, {"tag4", 0}}));

  press("icon_answer_mc");
  EXPECT_EQ(text("answer_menu_mc.unit3.nameTxt"), "頭金");
  press("BtnClearSearchMc");
  press("BtnSearchTagMc");
  // With the slots empty nothing is sent, and the menu stays open on its tag tab.
  EXPECT_THAT(pending(), IsEmpty());
  EXPECT_EQ(frame("answer_menu_mc"), 4);
}

TEST_F(SearchMenu, LeadsToTheOtherLists) {
  const std::tuple<const char*, const char*, FormVars> cases[] = {
      {"BtnSearchSortMc", "works/getSearchWorkList2/1", {{"level", 0}, {"status", 9}}},
      {"BtnBookMarkMc", "works/getBookWorkList/1", {}},
      {"BtnAnswerFlgOnMc", "works/getAnswerWorkList/1", {}},
  };
  for (const auto& [button, path, fields] : cases) {
    open();
    press("answer_menu_mc.RadioMc");
    press(std::string("answer_menu_mc.") + button);
    EXPECT_EQ(reply(path, {}), withSession(fields));
  }
}

}  // namespace
}  // namespace solvane

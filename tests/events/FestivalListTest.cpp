/*
 * Checks how the festival list shows, pages through and remembers what the server sends. Each test
 * opens the list, answers page requests by hand and presses controls. What is left in `pending`
 * tells whether a page came from memory or was asked for. A page that came back as an error is not
 * remembered.
 */
#include <gmock/gmock.h>

#include "events/FestivalScript.h"

namespace solvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct FestivalList : FestivalScript {
  std::string pageText() { return text("festival_page_mc.pageTxt") + "/" + text("festival_page_mc.maxpageTxt"); }
  std::string firstId() { return text("festival_page_mc.unit1.festivalidTxt"); }
  void pressInList(const std::string& path) { press("festival_page_mc." + path); }
};

TEST_F(FestivalList, ShowsItsRowsAsReceivedAndClosesToTheMenu) {
  openList();
  EXPECT_EQ(title(), "Ralvent一覧");
  // Rows count from 0 and units from 1, so `clearsec1` belongs to `unit2`. The time 999999 is
  // still shown and 1000000 becomes "(over)". Clear code 2 gives flag frame 3, while -7 falls back
  // to frame 1.
  FormVars page = listPage(1, 5, 1);
  page.merge({{"title0", "100%25"}, {"clearsec1", 999999}, {"clearcode1", 1}, {"clearsec2", 1000000}});
  page.merge({{"clearcode2", 2}, {"clearcode3", -7}, {"title4", replaceAll("-----------", "-", "長い題名")}});
  EXPECT_EQ(reply("festivals/getByPage/1", page), withSession());
  shot("festival-list");

  EXPECT_EQ(text("festival_page_mc.unit1.titleTxt"), "100%25");
  EXPECT_EQ(text("festival_page_mc.unit2.cleartimeTxt"), "999999");
  EXPECT_EQ(text("festival_page_mc.unit3.cleartimeTxt"), "(over)");
  EXPECT_EQ(frame("festival_page_mc.unit3.festival_complete_flg_mc"), 3);
  EXPECT_EQ(frame("festival_page_mc.unit4.festival_complete_flg_mc"), 1);
  EXPECT_EQ(frame("festival_page_mc.unit6"), 2);

  pressInList("btn_festival_next_mc");
  EXPECT_THAT(pending(), IsEmpty());
  press("title_bar_mc.BtnCloseMc");
  EXPECT_EQ(title(), "イベント一覧");
  EXPECT_EQ(frame("event_page_mc"), 2);
}

TEST_F(FestivalList, PagesWithinItsBoundsAndOnePastAFullLastPage) {
  openList();
  reply("festivals/getByPage/1", listPage(1, 99, 5));
  pressInList("btn_normal_ten_next_mc");
  reply("festivals/getByPage/5", listPage(29, 7, 5));
  // Page 5 is the last but holds seven rows, a full page, so the next button still asks for page
  // 6. Once that comes back empty, the button goes to frame 2.
  pressInList("btn_festival_next_mc");
  reply("festivals/getByPage/6", listPage(0, 0, 5));
  shot("festival-list-empty");
  EXPECT_EQ(frame("btn_festival_next_mc"), 2);

  pressInList("btn_festival_back_mc");
  EXPECT_EQ(firstId(), "29");
  pressInList("btn_normal_ten_back_mc");
  EXPECT_EQ(pageText(), "1/5");
  // This control goes from page 1 to the last page, and from the last page back to 1.
  pressInList("page_mc");
  EXPECT_EQ(pageText(), "5/5");

  pressInList("unit2");
  press("btn_festival_list_back_mc");
  EXPECT_EQ(pageText(), "5/5");
  pressInList("page_mc");
  EXPECT_EQ(pageText(), "1/5");
  EXPECT_THAT(pending(), ElementsAre("festivals/getDetail/30"));
}

TEST_F(FestivalList, ANoughtPageCountIsOnePage) {
  openList();
  reply("festivals/getByPage/1", listPage(1, 7, 0));
  EXPECT_EQ(pageText(), "1/1");
  for (const char* control : {"page_mc", "btn_normal_ten_next_mc"}) {
    pressInList(control);
    EXPECT_EQ(pageText(), "1/1") << control;
  }
  EXPECT_THAT(pending(), IsEmpty());
}

TEST_F(FestivalList, FilesAReplyUnderThePageThatWasAskedForAndNoErrorAtAll) {
  openList();
  reply("festivals/getByPage/1", listPage(1, 7, 3));
  pressInList("btn_festival_next_mc");
  pressInList("btn_festival_back_mc");
  reply("festivals/getByPage/2", listPage(8, 7, 3));
  // Page 2 arrived while page 1 was up; it is kept, and the next press shows it at once.
  EXPECT_EQ(firstId(), "1");
  pressInList("btn_festival_next_mc");
  EXPECT_EQ(firstId(), "8");

  pressInList("btn_festival_next_mc");
  reply("festivals/getByPage/3", {{"error", 2}});
  EXPECT_EQ(firstId(), "");
  pressInList("btn_festival_back_mc");
  pressInList("btn_festival_next_mc");
  reply("festivals/getByPage/3", {{"error", 1}});
  EXPECT_TRUE(canPress("form_name"));
}

}  // namespace
}  // namespace solvane

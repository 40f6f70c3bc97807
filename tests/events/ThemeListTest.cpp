/*
 * Runs one set of tests over two lists that work alike and differ in the values that Twin holds.
 * The fixture opens the list, so a test starts with the request for page 1 waiting; serve()
 * answers the oldest request on the list's path and tells which page it was for. From there the
 * tests turn pages, open an entry, go on to its works and come back.
 */
#include <gmock/gmock.h>

#include "harness/AppTest.h"
#include "util/Text.h"

namespace solvane {
namespace {

using testing::IsEmpty;

// `name` does three jobs: it begins the list's path on the stage, the names of the pictures and,
// through PrintTo, the name of the test. `worksTitle` is written for entry 10, so the test that
// uses it has to open that entry.
struct Twin {
  std::string name;
  std::string button;
  std::string path;
  int code;
  std::string backButton;
  std::string worksTitle;
};

// Googletest builds the test's name from this, so it may print only letters, digits and
// underscores, and no two alike.
void PrintTo(const Twin& twin, std::ostream* out) { *out << twin.name; }

class ThemeLists : public AppTest, public testing::WithParamInterface<Twin> {
 protected:
  ThemeLists() {
    startLoggedIn(4);
    open();
  }

  void open() {
    press("top_menu_3");
    press("event_page_mc.BtnNormalNextMc");
    press(GetParam().button);
  }

  static std::string in(const std::string& path) { return GetParam().name + "_list_mc." + path; }

  /// Answers with that many entries of three pages, and gives the page that was asked for.
  std::string serve(int firstId, int count) {
    FormVars page{{"maxpage", 3}};
    for (int row = 1; row <= count; ++row) {
      // Ids run on from firstId: serve(9, 8) gives 9 to 16, so unit2 is entry 10.
      const std::string id = std::to_string(firstId + row - 1);
      const std::string padding = row == 3 ? "　とてもとてもとてもとても長い題名の付いたお題です" : "";
      page.setRow(row, {{"id", id},
                        {"title", percentEncode("お題" + id + padding)},
                        {"description", percentEncode("捨て駒&合駒")},
                        {"date", "2026/04/15"},
                        {"code", GetParam().code}});
    }
    return reply(GetParam().path, page).get("page");
  }
};

INSTANTIATE_TEST_SUITE_P(, ThemeLists,
                         testing::Values(Twin{"designate", "BtnDesignateMc", "designates/getList/", 1,
                                              "BtnBackDesignateListMc", "指定創作：お題10"},
                                         Twin{"prize", "BtnPrizeMc", "designates/getPrizeList/", 2,
                                              "BtnBackPrizeListMc", "お題10"}),
                         testing::PrintToStringParamName());

TEST_P(ThemeLists, AnEntryOpensItsDetail) {
  serve(1, 5);
  EXPECT_EQ(text(in("headingTxt")), "指定創作　作品一覧");
  EXPECT_EQ(frame(in("unit5.designate_code_mc")), GetParam().code);
  EXPECT_FALSE(canPress(in("unit6")));
  shot(GetParam().name + "-list");

  press(in("unit3"));
  EXPECT_EQ(text(in("descriptionTxt")), "捨て駒&合駒");
  EXPECT_EQ(text(in("dateTxt")), "2026/04/15");
  shot(GetParam().name + "-detail");
  press(in("designate_detail_mc.BtnCloseMc"));
  EXPECT_EQ(text("title_bar_mc.titleTxt"), "指定創作　一覧");
  EXPECT_EQ(text(in("headingTxt")), "指定創作　一覧");

  press(in("BtnCloseMc"));
  EXPECT_EQ(text("title_bar_mc.titleTxt"), "イベント一覧");
}

TEST_P(ThemeLists, AReplyIsFiledUnderThePageThatWasAskedFor) {
  serve(1, 8);
  press(in("btn_next_mc"));
  press(in("btn_back_mc"));
  EXPECT_EQ(serve(9, 8), "2");
  EXPECT_EQ(text(in("unit1.titleTxt")), "お題1");
  press(in("btn_next_mc"));
  // お題9 shows with no further reply: the late one was kept for page 2 and did not replace page 1
  // on the stage.
  EXPECT_EQ(text(in("unit1.titleTxt")), "お題9");

  press(in("btn_next_mc"));
  reply(GetParam().path, {{"error", 2}});
  EXPECT_EQ(frame(in("unit1")), 2);
  EXPECT_EQ(frame(in("btn_back_mc")), 1);
  // The failed page is the last of three, so the button shows frame 2, yet pressing it asks for
  // page 3 again.
  EXPECT_EQ(frame(in("btn_next_mc")), 2);

  // The retry is answered only after the list has closed.
  press(in("btn_next_mc"));
  press(in("BtnCloseMc"));
  EXPECT_EQ(serve(17, 1), "3");
  EXPECT_EQ(text("title_bar_mc.titleTxt"), "イベント一覧");

  press("logo_mc");
  open();
  // The place outlasts a visit home but the page's entries do not, so page 3 is asked for again.
  EXPECT_EQ(serve(17, 0), "3");
  shot(GetParam().name + "-empty");
}

TEST_P(ThemeLists, ANoughtPageCountIsOnePageWithNoWayOn) {
  reply(GetParam().path, {{"maxpage", 0}});
  EXPECT_EQ(text(in("pageTxt")) + " / " + text(in("maxpageTxt")), "1 / 1");
  EXPECT_EQ(frame(in("btn_next_mc")), 2);
  // A reply without rows counts as an answer, unlike an error, so this press sends no retry.
  press(in("btn_next_mc"));
  EXPECT_THAT(pending(), IsEmpty());
}

TEST_P(ThemeLists, TheWorksOfAnEntryLeadBackToItsPage) {
  serve(1, 8);
  press(in("btn_next_mc"));
  serve(9, 8);
  press(in("unit2"));
  press(in("BtnDesignateWorksMc"));
  EXPECT_EQ(reply("designates/getDesignateWorkList/1", {{"workcnt", 1}, {"id1", 18}, {"level1", 1}}),
            withSession({{"designate_id", 10}}));
  EXPECT_EQ(text("title_bar_mc.titleTxt"), GetParam().worksTitle);
  EXPECT_TRUE(canPress("worklist_mc.unit1"));

  press(GetParam().backButton);
  // The list comes back on page 2 as it was kept, so unit3 is entry 9 + 3 - 1 = 11.
  EXPECT_THAT(pending(), IsEmpty());
  press(in("unit3"));
  press(in("BtnDesignateWorksMc"));
  EXPECT_EQ(sent("designates/getDesignateWorkList/1").get("designate_id"), "11");
}

TEST_P(ThemeLists, WorksThatComeAfterTheListHasClosedLeaveTheEventMenuItsTitleBar) {
  serve(1, 8);
  press(in("unit1"));
  press(in("BtnDesignateWorksMc"));
  reply("designates/getDesignateWorkList/1", {{"workcnt", 8}, {"id1", 18}});
  press("worklist_mc.BtnNormalNextMc");
  press(GetParam().backButton);
  press(in("BtnCloseMc"));

  // The second page of works was still out when the list closed, so its reply must not put the
  // works' title over the menu's.
  reply("designates/getDesignateWorkList/2", {{"workcnt", 8}, {"id1", 19}});
  EXPECT_EQ(text("title_bar_mc.titleTxt"), "イベント一覧");
  EXPECT_TRUE(canPress("title_bar_mc.BtnCloseMc"));
}

}  // namespace
}  // namespace solvane

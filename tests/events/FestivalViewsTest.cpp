/*
 * Checks the four views that open over a festival's detail: authors, flag holders, clear ranking
 * and time ranking. The tests open the detail, press a view's button and play the server by hand.
 * Whether a request is then pending shows what was kept from an earlier answer. Answers are kept
 * by festival, and those of a ranking by page as well.
 */
#include <gmock/gmock.h>

#include "events/FestivalScript.h"

namespace solvane {
namespace {

using testing::IsEmpty;

constexpr auto kAuthors = "festivals/getFesAuthorList/";
constexpr auto kFlags = "festivals/getFlgUsers/";
constexpr auto kClearRanking = "festivals/getFesclearrankPage/";
constexpr auto kTimeRanking = "festivals/getFestimerankPage/";

/// Rows that suit all four views, for the places from `first` on, added to `reply`.
FormVars withPlayers(FormVars reply, int count, int first = 1) {
  for (int row = 1; row <= count; ++row) {
    // With `first` at 9 and five rows, the places run from 9 to 13.
    const int place = first + row - 1;
    const std::string name = row == 2 ? "とても長い名前のとても強い詰将棋の愛好家" : "棋士" + std::to_string(place);
    reply.setRow(row, {{"rank", place},
                       {"number", place},
                       {"name", percentEncode(name)},
                       {"second", 90 * place},
                       {"clearDate", "2026%2F04%2F15"}});
  }
  return reply;
}

struct FestivalViews : FestivalScript {
  void close(const std::string& view) { press(view + ".BtnCloseMc"); }
  // Needs the first list page to be in memory, since only the detail request is answered.
  void goToDetail(int id) {
    press("btn_festival_list_back_mc");
    openDetail(id);
  }
};

TEST_F(FestivalViews, EachOpensOverTheDetailAndClosesBackToIt) {
  struct View {
    const char* button;
    std::string name;
    const char* path;
    FormVars fields;
    const char* countKey;
    int rows;
    const char* valueField;
    const char* value;
  };
  // Each view is sent twenty rows and a count of 2000, and `rows` is the unit whose name is then
  // checked: 10, 15 or 8.
  const View views[] = {
      {"BtnFesAuthorMc", "fes_author_list_mc", kAuthors, {}, "authorCount", 10, "numberTxt", "1"},
      {"BtnFesFlgMc", "fes_flg_list_mc", kFlags, {}, "flgcount", 15, "clearDateTxt", "2026/04/15"},
      {"BtnFestivalClearRankingMc",
       "fes_clear_ranking_page_mc",
       kClearRanking,
       {{"page", 1}},
       "maxpage",
       8,
       "cleardateTxt",
       "2026/04/15"},
      {"BtnFestivalTimeRankingMc",
       "fes_time_ranking_page_mc",
       kTimeRanking,
       {{"page", 1}},
       "maxpage",
       8,
       "secondTxt",
       "90"},
  };
  // Copied, since the loop adds `festival_id` to the fields and the table is const.
  for (View view : views) {
    SCOPED_TRACE(view.name);
    startAtDetail(2);
    press(view.button);
    EXPECT_EQ(frame("title_bar_mc"), 1);
    EXPECT_EQ(text(view.name + ".titleTxt"), "第2回");
    // Authors and flag holders ask with the festival alone; the rankings add page 1.
    view.fields.set("festival_id", 2);
    EXPECT_EQ(reply(view.path, {{"error", 1}}), withSession(view.fields));
    close(view.name);
    EXPECT_EQ(frame("title_bar_mc"), 5);
    EXPECT_EQ(title(), "第2回");

    press(view.button);  // an error is not cached
    reply(view.path, withPlayers({{view.countKey, 2000}}, 20));
    close(view.name);
    press(view.button);
    EXPECT_THAT(pending(), IsEmpty());
    shot(view.name);
    EXPECT_EQ(text(view.name + ".unit1." + view.valueField), view.value);
    EXPECT_EQ(text(view.name + ".unit" + std::to_string(view.rows) + ".nameTxt"), "棋士" + std::to_string(view.rows));

    close(view.name);
    // Another festival must not show the rows kept for festival 2, so the first row stays empty
    // until the answer comes.
    goToDetail(3);
    press(view.button);
    EXPECT_EQ(text(view.name + ".unit1.nameTxt"), "");
    reply(view.path, {{view.countKey, 0}});
    shot(view.name + "-empty");
    EXPECT_TRUE(isOnStage(view.name + ".emptyTxt"));
  }
}

TEST_F(FestivalViews, ReopeningTheDetailFetchesFlagHoldersAgainButNotAuthors) {
  startAtDetail(1);
  press("BtnFesAuthorMc");
  close("fes_author_list_mc");
  press("BtnFesFlgMc");
  reply(kFlags, withPlayers({{"flgcount", 1}}, 1));
  close("fes_flg_list_mc");

  goToDetail(2);
  reply(kAuthors, withPlayers({{"authorCount", 3}}, 3));  // late, and for festival 1
  goToDetail(1);
  // The late answer was filed under festival 1, so its authors show at once, while the flag
  // holders, answered earlier, are asked for again.
  press("BtnFesAuthorMc");
  EXPECT_EQ(text("fes_author_list_mc.unit3.nameTxt"), "棋士3");
  close("fes_author_list_mc");
  press("BtnFesFlgMc");
  EXPECT_THAT(pending(), testing::ElementsAre(kFlags));
}

TEST_F(FestivalViews, FlagHoldersAndTheTimeRankingShowTheSecondsAsSent) {
  startAtDetail(1);
  press("BtnFesFlgMc");
  reply(kFlags, withPlayers({{"flgcount", 1}}, 1));
  EXPECT_EQ(text("fes_flg_list_mc.unit1.secondTxt"), "90");
  EXPECT_FALSE(paints("90 秒"));
  close("fes_flg_list_mc");
  press("BtnFestivalTimeRankingMc");
  reply(kTimeRanking, withPlayers({{"page", 1}, {"maxpage", 1}}, 1));
  EXPECT_EQ(text("fes_time_ranking_page_mc.unit1.secondTxt"), "90");
  EXPECT_FALSE(paints("90 秒"));
}

TEST_F(FestivalViews, ARankingFilesLatePagesAndKeepsItsPageForTheNextFestival) {
  const std::string view = "fes_clear_ranking_page_mc";
  startAtDetail(1);
  press("BtnFestivalClearRankingMc");
  reply(kClearRanking, withPlayers({{"maxpage", 2}}, 8));
  press(view + ".btn_next_mc");
  press(view + ".btn_back_mc");
  // Page 2 is answered while page 1 is showing, so it is kept without changing the rows on view.
  EXPECT_EQ(reply(kClearRanking, withPlayers({{"maxpage", 2}}, 5, 9)).get("page"), "2");
  EXPECT_EQ(text(view + ".unit1.rankTxt"), "1");

  press(view + ".btn_next_mc");
  // Page 2 is the last, so the second press does nothing.
  press(view + ".btn_next_mc");
  EXPECT_THAT(pending(), IsEmpty());
  EXPECT_EQ(text(view + ".unit5.rankTxt"), "13");
  EXPECT_EQ(frame(view + ".unit6"), 2);
  EXPECT_EQ(std::pair(frame(view + ".btn_back_mc"), frame(view + ".btn_next_mc")), std::pair(1, 2));

  close(view);
  goToDetail(2);
  press("BtnFestivalClearRankingMc");
  // The page number carries over to festival 2, so page 2 is asked for although that festival has
  // only one. "2/1" is shown as it stands, and the back button leads to page 1.
  EXPECT_EQ(reply(kClearRanking, {{"maxpage", 1}}), withSession({{"festival_id", 2}, {"page", 2}}));
  EXPECT_EQ(text(view + ".pageTxt") + "/" + text(view + ".maxpageTxt"), "2/1");
  press(view + ".btn_back_mc");
  EXPECT_EQ(sent(kClearRanking).get("page"), "1");
}

TEST_F(FestivalViews, NoneOpensWithoutARecordOrOutlivesItsDetail) {
  startAtDetail(1);
  press("BtnFesFlgMc");
  press("logo_mc");
  // Frame 1 is the closed state, here for a view that was open when the player left and below for
  // one pressed before its record had come.
  EXPECT_EQ(frame("fes_flg_list_mc"), 1);

  press("top_menu_3");
  press("BtnEventFestivalMc");
  reply("festivals/getByPage/1", listPage(1, 7, 1));
  press("festival_page_mc.unit2");
  press("BtnFesAuthorMc");
  EXPECT_EQ(frame("fes_author_list_mc"), 1);
}

}  // namespace
}  // namespace solvane

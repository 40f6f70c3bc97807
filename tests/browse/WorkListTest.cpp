/*
 * Exercises the paged list of works against a scripted server: the request and title of a
 * condition, the fetching, caching and retrying of pages, and what a press on a row does. A page
 * holds seven rows, so the page numbers and first ids in the tests follow from the total. Tests
 * set the list's search fields directly, open it and answer the queued request with listPage. An
 * empty pending() after paging shows that the page came from the cache.
 */
#include <functional>

#include "browse/list/WorklistMc.h"
#include "harness/BrowsingTest.h"
#include "solving/board/ShogibanMc.h"

namespace solvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct WorkList : BrowsingTest {
  void use(const std::string& control) { press("worklist_mc." + control); }
  // total counts the works of the whole list, not of the page: page 12 of 78 holds just work 78.
  void answerPage(int page, int total) { reply("works/getAllWorkList/" + std::to_string(page), listPage(page, total)); }
  std::string firstId() { return text("worklist_mc.unit1.workidTxt"); }
  /// A page that failed shows no empty rows, and no arrow that would lead to a page that was never seen.
  void expectOnlyTheRetry() {
    for (const WorkUnitMc& unit : root().worklist_mc.units) EXPECT_FALSE(unit.isOnStage()) << unit.name();
    for (const char* button :
         {"btn_normal_back_mc", "btn_normal_next_mc", "btn_normal_ten_next_mc", "btn_normal_hundred_next_mc"}) {
      EXPECT_EQ(frame(std::string("worklist_mc.") + button), art::Button::Disabled) << button;
    }
    // Compared with a snapshot instead of an empty queue, because a request that timed out may
    // still be out.
    const std::vector<std::string> before = pending();
    use("btn_normal_next_mc");
    use("btn_normal_hundred_next_mc");
    EXPECT_EQ(pending(), before);
  }
  std::vector<int> rowFrames() {
    std::vector<int> frames;
    for (const WorkUnitMc& unit : root().worklist_mc.units) frames.push_back(unit.currentFrame());
    return frames;
  }
  void openUnder(int condition) {
    root().unDisplayWindow();
    // Has to be set before displayInit, which sends the request that goes with it.
    root().worklist_mc.condition = condition;
    root().worklist_mc.displayInit();
  }
};

TEST_F(WorkList, EachConditionHasItsRequestAndItsTitle) {
  // These fields are filled once and have to survive each reopening: tag2 is not sent until the
  // last case of the table.
  WorklistMc& list = root().worklist_mc;
  list.condLevel = 4;
  list.condAuthorCode = 40;
  list.authorName = "はなこ";
  list.condWorkid = "18";
  list.tag2 = 6;
  list.designateId = "3";
  list.designateTitle = "桂の活躍";
  const FormVars level{{"level", 4}, {"status", 9}};
  const FormVars tags{{"status", 9}, {"page", 1}, {"tag1", 0}, {"tag2", 6}, {"tag3", 0}, {"tag4", 0}};
  // Conditions 5 and 7 send the same request and differ in the title, where 5 adds a prefix.
  // Condition 10 sends its page number as a field instead of at the end of the path.
  const struct {
    int condition;
    bool levelOrder;
    std::string path;
    FormVars fields;
    std::string title;
    int barFrame;
  } cases[] = {
      {0, true, "works/getAllWorkList/1", {}, "作品一覧", 2},
      {1, false, "works/getBookWorkList/1", {}, "ブックマーク一覧", 2},
      {2, false, "works/getAnswerWorkList/1", {}, "解答済　作品一覧", 2},
      {3, true, "works/getSearchWorkList2/1", level, "LV順", 7},
      {4, false, "works/getAuthorWorkList/1", {{"authorCode", 40}}, "はなこさんの作品", 3},
      {5, false, "designates/getDesignateWorkList/1", {{"designate_id", 3}}, "指定創作：桂の活躍", 4},
      {7, false, "designates/getDesignateWorkList/1", {{"designate_id", 3}}, "桂の活躍", 6},
      {8, true, "works/getAllSearchWorkList/1", level, "LV順", 7},
      {9, true, "works/getWorkidSearchWorkList/1", {{"status", 9}, {"workid", 18}}, "作品No.検索", 2},
      {10, false, "tags/search/", tags, "作品一覧", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.condition);
    list.levelOrderFlg = c.levelOrder;
    openUnder(c.condition);
    EXPECT_EQ(reply(c.path, listPage(1, 7)), withSession(c.fields));
    EXPECT_EQ(text("title_bar_mc.titleTxt"), c.title);
    EXPECT_EQ(frame("title_bar_mc"), c.barFrame);
    EXPECT_TRUE(canPress("btn_update_mc"));
  }
  openUnder(6);
  EXPECT_THAT(pending(), IsEmpty());
}

TEST_F(WorkList, ARowOpensOnlyUpToTheLevelOrOnceAnswered) {
  FormVars rows = listPage(1, 7, {{"level1", 5}, {"level2", 10}, {"level3", 10}, {"ansflg3", 1}, {"id5", 123456}});
  rows.setText("title5", kLongTitle);
  rows.setText("author5", kLongName);
  rows.erase("id6");
  press("top_menu_6");
  reply("works/getAllWorkList/1", rows);
  shot("list");
  // Row 2 is barred, being level 10 against the user's 5; row 3 has the same level but is
  // answered, so it opens. The id missing from row 6 ends the list, and row 7 stays blank although
  // its data was sent.
  EXPECT_THAT(rowFrames(), ElementsAre(1, 3, 1, 1, 1, 4, 4));
  EXPECT_EQ(frame("worklist_mc.unit3.ansflg_mc"), 2);

  use("unit2");
  EXPECT_THAT(pending(), IsEmpty());
  use("unit3");
  EXPECT_THAT(pending(), ElementsAre("works/getWorkInfo/3"));
  EXPECT_EQ(root().shogiban_mc.unitId, 3);
  EXPECT_FALSE(isOnStage("btn_update_mc"));
}

TEST_F(WorkList, HiddenTitlesHideTheLevelToo) {
  root().configTitleDisplayCode = 2;
  openList();
  EXPECT_EQ(text("worklist_mc.unit1.titleTxt"), "");
  EXPECT_EQ(text("worklist_mc.unit1.lvTxt"), "?");
  EXPECT_EQ(text("worklist_mc.unit1.authorTxt"), "はなこ");
}

TEST_F(WorkList, PagingWaitsStopsAtTheEndsAndUsesTheCacheUntilAReload) {
  openList(78);
  use("btn_normal_next_mc");
  // Page 2 is still out, so this press is dropped instead of sending a second request.
  use("btn_normal_ten_next_mc");
  answerPage(2, 78);
  // A hundred pages on is past the end and is cut to the last page: 11 * 7 = 77 leaves work 78
  // alone on page 12.
  use("btn_normal_hundred_next_mc");
  answerPage(12, 78);
  EXPECT_EQ(firstId(), "78");
  EXPECT_EQ(frame("worklist_mc.btn_normal_next_mc"), 2);
  // Does nothing on the last page. Ten back from 12 is then page 2, which starts with work 8, and
  // a hundred back stops at page 1.
  use("btn_normal_next_mc");
  use("btn_normal_ten_back_mc");
  EXPECT_EQ(firstId(), "8");
  use("btn_normal_hundred_back_mc");
  EXPECT_EQ(firstId(), "1");
  EXPECT_THAT(pending(), IsEmpty());

  // A reload drops the cached pages, so page 2 is asked for again although it was seen before.
  press("btn_update_mc");
  answerPage(1, 78);
  use("btn_normal_next_mc");
  EXPECT_THAT(pending(), ElementsAre("works/getAllWorkList/2"));
}

TEST_F(WorkList, AReplyIsFiledUnderThePageThatWasAskedFor) {
  openList(21);
  // The first press asks for the last page, 3, and the second returns to page 1 while that request
  // is out. The reply must be stored as page 3 without being shown; the third press then finds it,
  // starting at 2 * 7 + 1 = 15.
  use("page_mc");
  use("page_mc");
  answerPage(3, 21);
  EXPECT_EQ(firstId(), "1");
  EXPECT_EQ(frame("worklist_mc.btn_normal_next_mc"), 1);
  use("page_mc");
  EXPECT_EQ(firstId(), "15");
  EXPECT_THAT(pending(), IsEmpty());
}

TEST_F(WorkList, ALateReplyShowsNothingAndAnEmptyListSaysSo) {
  press("top_menu_6");
  // Going home makes the page's reply late. Its total of 0 would set off the empty-list effect if
  // the list still reacted to it.
  press("LogoMc");
  const std::string homeTitle = text("title_bar_mc.titleTxt");
  answerPage(1, 0);
  EXPECT_EQ(text("title_bar_mc.titleTxt"), homeTitle);
  EXPECT_EQ(frame("effect_mc"), 1);

  reply("users/getFirstInfo/", {{"cnt", 0}, {"wc", 320}});
  openList(0);
  EXPECT_EQ(frame("effect_mc"), 9);
  EXPECT_EQ(text("worklist_mc.maxpageTxt"), "1");
  frames(40);
  shot("list-empty");
}

TEST_F(WorkList, APageThatFailedIsAskedForAgain) {
  openList(21);
  use("btn_normal_next_mc");
  // An error must not be cached as a page: going back and forward has to send the request anew,
  // which the fail call below relies on.
  reply("works/getAllWorkList/2", {{"error", 1}});
  EXPECT_EQ(root().userLevel(), 5);
  use("btn_normal_back_mc");
  use("btn_normal_next_mc");
  fail("works/getAllWorkList/2");
  frames(kTimeOutFrames);
  use("btn_normal_back_mc");
  EXPECT_EQ(firstId(), "1");

  openUnder(4);
  reply("works/getAuthorWorkList/1", {{"error", 1}});
  // The same error 1 that left the level at 5 on the full list invalidates it on an author's list.
  EXPECT_FALSE(root().userLevel().valid());
}

TEST_F(WorkList, APageThatCouldNotBeHadSaysSoAndLoadsAgainWhenAsked) {
  constexpr auto kPage = "works/getSearchWorkList2/1";
  const std::pair<const char*, std::function<void()>> failures[]{
      {"refused",
       [this] {
         reply(kPage, {{"error", 2}});
       }},
      {"no connection",
       [this] {
         fail(kPage);
         frames(kTimeOutFrames);
       }},
      {"no reply in time", [this] { frames(kTimeOutFrames); }},
  };
  for (const auto& [why, failure] : failures) {
    SCOPED_TRACE(why);
    // Starts each round from the home page, so that the menu press opens the list anew and has to
    // load its page.
    press("logo_mc");
    reply("users/getFirstInfo/", {{"cnt", 0}});
    press("top_menu_7");
    EXPECT_EQ(text("title_bar_mc.titleTxt"), "LV順") << "before the page comes";
    EXPECT_EQ(frame("worklist_mc.load_note_mc"), PageLoadNote::Loading);
    failure();
    EXPECT_EQ(frame("worklist_mc.load_note_mc"), PageLoadNote::Failed);
    EXPECT_FALSE(isOnStage("worklist_mc.page_mc.mm")) << "no way to the last page of a count not known";
    expectOnlyTheRetry();
    shot(std::string("list-failed-") + why);

    use("load_note_mc.btn_retry_mc");
    // The request that was given up, if it is still out, is not heard any more.
    if (pending().size() > 1) fail(kPage);
    reply(kPage, listPage(1, 9));
    EXPECT_EQ(frame("worklist_mc.load_note_mc"), PageLoadNote::Nothing);
    EXPECT_EQ(firstId(), "1");
    EXPECT_EQ(text("worklist_mc.page_mc.maxpageTxt"), "2");
    EXPECT_TRUE(isOnStage("worklist_mc.page_mc.mm"));
  }

  use("btn_normal_next_mc");
  fail("works/getSearchWorkList2/2");
  frames(kTimeOutFrames);
  use("btn_normal_back_mc");
  EXPECT_EQ(frame("worklist_mc.load_note_mc"), PageLoadNote::Nothing) << "a page from the cache";
}

TEST_F(WorkList, ALevelSearchHintsOnceAllItsRowsAreAnswered) {
  // A full page of seven answered rows brings up the reload hint, and a shorter page wholly
  // answered the research one. One unanswered row silences both, and condition 8 gives neither.
  const struct {
    int condition, rows, answered;
    bool reload, research;
  } cases[] = {{3, 7, 7, true, false}, {3, 3, 3, false, true}, {3, 7, 6, false, false}, {8, 7, 7, false, false}};
  for (const auto& c : cases) {
    FormVars rows = listPage(1, c.rows);
    for (int row = 1; row <= c.answered; ++row) rows.setRow(row, {{"ansflg", 1}});
    openUnder(c.condition);
    reply("works/get*", rows);
    EXPECT_EQ(frame("alert_reload_mc") == 2, c.reload) << c.answered;
    EXPECT_EQ(frame("alert_research_mc") == 2, c.research) << c.answered;
    frames(40);
  }
  // A refused page has no rows, so "all answered" would hold for it trivially; it must not bring
  // up the hint.
  openUnder(3);
  reply("works/get*", {{"error", 2}});
  EXPECT_EQ(frame("alert_research_mc"), 1);
}

TEST_F(WorkList, TheNextUserIsNotShownTheLastOnesPages) {
  openUnder(1);
  reply("works/getBookWorkList/1", listPage(1, 4));
  root().exeLogout();
  root().setUserData({{"name", "jiro"}});
  root().onBtnBacklist();
  EXPECT_EQ(text("worklist_mc.unit1.titleTxt"), "");
}

TEST_F(WorkList, ABookmarkIsDeletedAfterAskingAndItsRowLeadsToTheDetail) {
  constexpr auto kBookmarks = "works/getBookWorkList/1";
  openUnder(1);
  reply(kBookmarks, listPage(1, 4, {{"level2", 9}, {"ansflg1", 1}, {"title4", percentEncode(kLongTitle)}}));
  // Work 1 was sent as answered, but a bookmark row leaves its mark on frame 1, unlike an answered
  // row of the full list.
  EXPECT_EQ(frame("worklist_mc.unit1.ansflg_mc"), 1);
  use("unit2.delete_flg_mc");
  shot("list-bookmarks");
  use("unit2.btn_delete_yes_mc");
  EXPECT_EQ(reply("bookmarks/deleteBookmark/2", {}), withSession());
  reply(kBookmarks, listPage(1, 3));

  use("unit1.delete_flg_mc");
  use("unit1.btn_delete_no_mc");
  EXPECT_THAT(pending(), IsEmpty());
  use("unit3.delete_flg_mc");
  use("unit3.btn_delete_yes_mc");
  // Opens work 1's detail while the deletion of work 3 is unanswered. That reply must not reload
  // the list now; the page is asked for once the detail closes.
  use("unit1");
  reply("bookmarks/deleteBookmark/3", {});
  EXPECT_THAT(pending(), ElementsAre("works/getWorkDetail//1")) << "the late reply must not bring the list back";
  closeDetail();
  EXPECT_THAT(pending(), testing::Contains(kBookmarks));
}

}  // namespace
}  // namespace solvane

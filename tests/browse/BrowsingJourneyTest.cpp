/*
 * Plays whole visits against the server object of the base fixture, so that replies come from its
 * stored data and not from the test. One player has published a work, and the other finds it,
 * solves it, comments, blocks, tags, bookmarks and searches. The helpers each carry out one such
 * stage and check it, but they share the server and the open screen, so they depend on the order
 * in which the long test calls them. The last two tests cover a solve begun in the detail and a
 * mark whose reply is lost.
 */
#include <gmock/gmock.h>

#include "harness/JourneyTest.h"
#include "harness/Solving.h"
#include "shell/Solvane.h"
#include "shell/login/LoginMc.h"

namespace solvane {
namespace {

using testing::ElementsAre;

/// はなこ has published a work; たろう comes upon it.
struct BrowsingJourney : JourneyTest {
  // Both players are registered by the member initialisers, which run before SetUp, so the author
  // exists when the work is published.
  void SetUp() override { workId = server.publish(author, server::sampleWork(3, "朝霧")); }

  std::string row(int number) { return "worklist_mc.unit" + std::to_string(number); }
  std::vector<std::string> textsOf(const std::string& list, int rows, const std::string& field) {
    std::vector<std::string> texts;
    for (int number = 1; number <= rows; ++number) {
      const std::string words = text(list + ".unit" + std::to_string(number) + "." + field);
      // Blank rows are left out, so the size of the result is the number of filled rows.
      if (!words.empty()) texts.push_back(words);
    }
    return texts;
  }
  std::vector<std::string> titles() { return textsOf("worklist_mc", 7, "titleTxt"); }
  std::vector<std::string> comments() { return textsOf("comment_page_list_mc", 8, "commentTxt"); }

  void search(const std::string& control) {
    press("icon_answer_mc");
    press("answer_menu_mc." + control);
  }
  void findByNumber() {
    search("tab_workid_search_mc");
    type("condWorkidTxt", std::to_string(workId));
    press("BtnSearchWorkidMc");
  }

  void commentFromTheReplay(const std::string& words) {
    press("WorkPlayMc");
    press("play_answer_mc.play_last");
    EXPECT_EQ(text("play_answer_mc.kcTxt5"), "");
    press("BtnPlayCommentMc");
    type("play_answer_mc.commentTxt", words);
    press("BtnWriteMc");
    press("BtnPlayBackPageMc");
  }

  /// Leaves the last page on show, and gives the row of its last work.
  int pageThroughAllWorks() {
    press("top_menu_6");
    std::size_t seen = titles().size();
    // Frame 1 means that the button can still go on; on the last page the frame differs and the
    // loop ends.
    while (frame("worklist_mc.btn_normal_next_mc") == 1) {
      press("worklist_mc.btn_normal_next_mc");
      seen += titles().size();
    }
    EXPECT_EQ(seen, server::sampleWorks().size() + 1);
    // Rows fill from the top, so the count of titles is also the number of the last filled row.
    return static_cast<int>(titles().size());
  }

  void solveFromRow(int number) {
    EXPECT_EQ(frame(row(number) + ".ansflg_mc"), 1);
    press(row(number));
    solveByTaps(*this);
    frames(30);
    press("btn_backlist_mc2");
    EXPECT_EQ(frame(row(number) + ".ansflg_mc"), 2);
  }

  void readTheRankings() {
    for (const std::string kind : {"clear", "time"}) {
      press("btn_" + kind + "_ranking_mc");
      EXPECT_THAT(textsOf(kind + "ranking_page_list_mc", 8, "nameTxt"), ElementsAre("たろう"));
      press(kind + "ranking_page_list_mc.BtnCloseMc");
    }
  }

  void blockTheAuthorAndRelease() {
    press("btn_commentview_mc");
    // The reader's later comment stands above the author's, so row 2 is the one to block. The &
    // and % must survive the trip to the server and back.
    EXPECT_THAT(comments(), ElementsAre("金&歩で100%", "自信作です"));
    press("comment_page_list_mc.unit2.btn_bl_mc");
    press("comment_page_list_mc.unit2.BtnNgSetMc");
    EXPECT_THAT(comments(), ElementsAre("金&歩で100%"));
    press("comment_page_list_mc.BtnCloseMc");

    press("icon_setting_mc");
    press("bl_mc");
    press("setting_menu_mc.BtnHeadCloseMc");
    press("btn_commentview_mc");
    EXPECT_EQ(comments().size(), 2);
    press("comment_page_list_mc.BtnCloseMc");
  }

  void tagTheWork() {
    press("btn_tag_mc");
    press("detail_tag_window_mc.unit5");
    type("tagInputTxt", "朝の一題");
    press("btn_create_tag_mc");
    press("detail_tag_window_mc.btn_save_mc");
    press("detail_tag_window_mc.BtnCloseMc");
  }

  void bookmarkBothAndFindThemAgain() {
    for (const std::string button : {"btn_db_work_mc", "btn_db_author_mc"}) {
      press("btn_detail_bookmark_mc");
      press("confirm_detail_bookmark_mc." + button);
    }
    press("icon_setting_mc");
    press("btn_author_bookmark_mc");
    EXPECT_EQ(text("authorlist_mc.unit1.nameTxt"), "はなこ");
    search("BtnBookMarkMc");
    EXPECT_THAT(titles(), ElementsAre("朝霧"));
    press(row(1) + ".delete_flg_mc");
    press(row(1) + ".btn_delete_yes_mc");
    EXPECT_TRUE(titles().empty());
  }

  void searchByLevelAndByTag() {
    search("tab_level_search_mc");
    press("cond_lvup_mc");
    press("cond_lvup_mc");
    press("BtnAllSearchMc");
    EXPECT_THAT(titles(), ElementsAre("頭金 その5", "頭金 その6", "朝霧"));

    search("tab_tag_search_mc");
    press("answer_menu_mc.unit1");
    // The beginning of the name 朝の一題 is enough to find the tag.
    type("tagInputTxt", "朝の");
    press("setting_tag_window.btn_search_tag_mc");
    press("setting_tag_window.unit1");
    press("BtnSearchTagMc");
    EXPECT_THAT(titles(), ElementsAre("朝霧"));
  }

  server::Player author = server.registered("はなこ", "secret", 3);
  server::Player reader = server.registered("たろう", "secret", 3);
  int workId = 0;
};

TEST_F(BrowsingJourney, AReaderFindsSolvesAndKeepsAnotherPlayersWork) {
  startAs(author);
  findByNumber();
  press(row(1) + ".ansflg_mc");
  // Has to come first: blocking the author later needs a comment of theirs to hide.
  commentFromTheReplay("自信作です");

  startAs(reader);
  const int lastRow = pageThroughAllWorks();
  // The published work is the last in this list, so its row is the one to solve; the detail opened
  // from it then counts that one solve.
  solveFromRow(lastRow);
  press(row(lastRow) + ".ansflg_mc");
  shot("journey-detail");
  EXPECT_EQ(text("workdetail_mc.answercntTxt"), "1");
  commentFromTheReplay("金&歩で100%");
  readTheRankings();
  blockTheAuthorAndRelease();
  tagTheWork();
  bookmarkBothAndFindThemAgain();
  searchByLevelAndByTag();
  search("BtnAnswerFlgOnMc");
  EXPECT_EQ(titles().at(0), "朝霧");
}

// The solve starts in the detail, so the app has to find the list row that belongs to it, and the
// recommended work visited before must not be taken for it.
TEST_F(BrowsingJourney, ASolveFromTheDetailMarksItsRowAlsoAfterARecommendedWork) {
  startAs(reader);
  press("top_menu_1");
  press("LogoMc");
  findByNumber();
  press(row(1) + ".ansflg_mc");
  press("btn_play_mc");
  solveByTaps(*this);
  frames(30);
  press("btn_work_detail_mc");
  EXPECT_EQ(text("workdetail_mc.titleTxt"), "朝霧");
  press("workdetail_mc.BtnCloseMc");
  EXPECT_EQ(frame(row(1) + ".ansflg_mc"), 2);
}

TEST_F(BrowsingJourney, AMarkWhoseReplyWasLostIsGivenAndCountedOnceWhenSentAgain) {
  startAs(reader);
  findByNumber();
  press(row(1) + ".ansflg_mc");
  press("btn_descrption_mc");
  for (const std::string mark : {"good", "request"}) {
    const std::string tab = "tab_description_" + mark + "_mc";
    // The app gets no answer, so the tab stays at frame 1. Just one reply is lost: the second
    // press gets through without a reset here.
    lostReplyTo = "workGoods/" + mark + "//";
    press(tab);
    EXPECT_EQ(frame(tab), 1) << mark;
    // The app lets the mark be sent again once the request has timed out.
    frames(root().login_mc.maxTimeCount + 1);
    press(tab);
    EXPECT_EQ(frame(tab), 2) << mark;
  }
  // Each mark was sent twice yet counts once, so the server has to take the repeat for the same
  // mark and still answer with success.
  EXPECT_EQ(text("goodCountTxt") + "," + text("requestCountTxt"), "1,1");

  press("description_mc.BtnBackMc3");
  press("workdetail_mc.BtnCloseMc");
  press(row(1) + ".ansflg_mc");
  press("btn_descrption_mc");
  // Read once more after the detail was closed and opened, where the counts must neither double
  // nor vanish.
  EXPECT_EQ(text("goodCountTxt") + "," + text("requestCountTxt"), "1,1");
  EXPECT_EQ(frame("tab_description_good_mc"), 2);
}

}  // namespace
}  // namespace solvane

/*
 * Drives the author list and the author popup through button presses, with the server's replies
 * handed in by the test. The fixture logs in and opens the list, which leaves the request for page
 * 1 waiting, so a test begins with answerPage(1, ...). What the screen then shows is read back as
 * texts and frame numbers. Several tests hold a reply back to check where it lands once the user
 * has moved on.
 */
#include <gmock/gmock.h>

#include "harness/AppTest.h"
#include "util/Text.h"

namespace solvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto kDetail = "authors/detail";
constexpr auto kLongName = "二十文字もあるとても長い名前の作者の見本";

struct Authors : AppTest {
  void SetUp() override {
    startLoggedIn();
    press("top_menu_4");
  }
  void answerPage(int page, int total) {
    FormVars rows{{"authorcnt", total}};
    // A page has seven rows, so page 12 starts at id 12 * 7 - 6 = 78; with a total of 78 it ends
    // after that one row.
    for (int row = 1, id = page * 7 - 6; row <= 7 && id <= total; ++row, ++id) {
      const std::string name = id == 2 ? kLongName : "作者" + std::to_string(id);
      rows.setRow(row, {{"id", id}, {"name", percentEncode(name)}, {"workcnt", id * 40}});
    }
    reply("authors/getAuthorList/" + std::to_string(page), rows);
  }
  static FormVars author(int code, const std::string& introduction = "") {
    return {{"authorCode", code}, {"authorName", kLongName},      {"workCount", 80}, {"bookedCount", 3},
            {"dbau", 0},          {"authorComment", introduction}};
  }
  void use(const std::string& control) { press("authorlist_mc." + control); }
  void close() { press("author_detail_mc.BtnCloseMc"); }
  std::string firstName() { return text("authorlist_mc.unit1.nameTxt"); }
  std::pair<int, std::string> bookmark() {
    return {frame("author_detail_mc.btn_db_author_mc"), text("author_detail_mc.bcntTxt")};
  }
};

TEST_F(Authors, PagingWaitsForTheReplyAndStopsAtTheEnds) {
  answerPage(1, 78);
  shot("authors");
  use("btn_normal_next_mc");
  // Page 2 is still awaited, so this press must not ask for page 3; the check for an empty queue
  // further down would find such a request.
  use("btn_normal_next_mc");
  EXPECT_EQ(frame("authorlist_mc.unit1"), 3);
  answerPage(2, 78);
  use("btn_normal_ten_next_mc");
  answerPage(12, 78);
  EXPECT_EQ(firstName(), "作者78");
  EXPECT_EQ(frame("authorlist_mc.unit2"), 4);
  EXPECT_EQ(frame("authorlist_mc.btn_normal_next_mc"), 2);

  use("btn_normal_ten_back_mc");
  // From page 12 back to 2, then held at 1; both pages are already stored, so nothing is sent.
  use("btn_normal_ten_back_mc");
  EXPECT_EQ(firstName(), "作者1");
  EXPECT_THAT(pending(), IsEmpty());
  use("BtnWorklistMc");
  EXPECT_EQ(frame("answer_menu_mc"), 2);
}

TEST_F(Authors, APageIsFiledUnderTheNumberThatWasAskedFor) {
  answerPage(1, 15);
  use("page_mc");
  // The first press asks for the last page, and the second returns to page 1 before the answer is
  // there.
  use("page_mc");
  answerPage(3, 15);
  EXPECT_EQ(firstName(), "作者1");
  use("page_mc");
  EXPECT_EQ(firstName(), "作者15");
}

TEST_F(Authors, AFailedPageLeavesTheListUsable) {
  answerPage(1, 15);
  use("btn_normal_next_mc");
  reply("authors/getAuthorList/2", {{"error", 2}});
  EXPECT_EQ(frame("authorlist_mc.unit1"), 4);
  EXPECT_EQ(text("authorlist_mc.pageTxt"), "2");
  EXPECT_FALSE(isOnStage("authorlist_mc.emptyTxt"));
  use("btn_normal_next_mc");
  fail("authors/getAuthorList/3");
  frames(341);
  use("btn_normal_back_mc");
  // Page 2 is asked for again because its error was not stored as a page.
  EXPECT_THAT(pending(), ElementsAre("authors/getAuthorList/2"));
}

TEST_F(Authors, TheBookmarkedListStartsAfresh) {
  answerPage(1, 15);
  press("icon_setting_mc");
  press("btn_author_bookmark_mc");
  reply("author_bookmarks/getAuthorList/1", {{"authorcnt", 0}});
  EXPECT_EQ(frame("authorlist_mc.unit1"), 4);
  EXPECT_EQ(text("authorlist_mc.maxpageTxt"), "1");
  shot("authors-empty");
}

TEST_F(Authors, ThePopupRemembersAnAuthorAndTheBookmark) {
  std::string introduction;
  // The introduction is sent without encoding, so %25 has to appear as it stands and not turn into
  // a percent sign.
  for (int line = 0; line < 8; ++line) introduction += "捨て駒の多い短編を作っています。100%25 手作りです。\r";
  answerPage(1, 3);
  use("unit2");
  EXPECT_EQ(reply(kDetail, author(2, introduction)), withSession({{"author_code", 2}}));
  EXPECT_EQ(text("authorCommentTxt"), introduction);
  shot("author");

  press("author_detail_mc.btn_db_author_mc");
  reply("authorBookmarks/regist", {{"res", 0}, {"bookedCount", 9}});
  // A refusal changes nothing, not even the count, although the reply carried a 9.
  EXPECT_EQ(bookmark(), std::pair(1, std::string("3")));
  press("author_detail_mc.btn_db_author_mc");
  reply("authorBookmarks/regist", {{"res", 1}, {"bookedCount", 4}});
  EXPECT_EQ(frame("effect_mc"), 16);
  close();
  use("unit2");
  // The popup was opened again without a detail reply, so button and count come from what was
  // remembered for author 2.
  EXPECT_EQ(bookmark(), std::pair(2, std::string("4")));

  press("author_detail_mc.btn_db_author_mc");
  EXPECT_EQ(reply("authorBookmarks/del", {{"res", 1}, {"bookedCount", 3}}), withSession({{"author_code", 2}}));
  EXPECT_EQ(bookmark(), std::pair(1, std::string("3")));
}

TEST_F(Authors, ABookmarkIsHeardThoughAnotherAuthorIsOpenedMeanwhile) {
  answerPage(1, 3);
  use("unit2");
  reply(kDetail, author(2));
  press("author_detail_mc.btn_db_author_mc");
  press("author_detail_mc.btn_db_author_mc");
  close();
  use("unit1");
  EXPECT_THAT(pending(), ElementsAre("authorBookmarks/regist", kDetail)) << "each is sent once";
  reply("authorBookmarks/regist", {{"res", 1}, {"bookedCount", 4}});
  reply(kDetail, author(1));
  close();
  use("unit2");
  EXPECT_EQ(bookmark(), std::pair(2, std::string("4"))) << "what the server holds";
}

TEST_F(Authors, ThePopupShowsNothingOfAnotherAuthor) {
  answerPage(1, 3);
  use("unit1");
  reply(kDetail, author(1));
  EXPECT_EQ(frame("author_detail_mc"), 3);
  shot("author-without-introduction");
  close();

  use("unit2");
  press("author_detail_mc.btn_db_author_mc");
  EXPECT_EQ(text("author_detail_mc.nameTxt"), "");
  EXPECT_THAT(pending(), ElementsAre(kDetail));
  close();
  use("unit1");
  // The late reply for author 2 must not replace author 1, who is shown from memory.
  reply(kDetail, author(2));
  EXPECT_EQ(text("author_detail_mc.authorcodeTxt"), "1");

  close();
  use("unit3");
  close();
  // A reply after closing must not open the popup again; frame 1 is the closed state.
  reply(kDetail, author(3));
  EXPECT_EQ(frame("author_detail_mc"), 1);
}

}  // namespace
}  // namespace solvane

/*
 * Covers the three paged panels of a work's detail: comments, clear ranking and time ranking. They
 * share their paging rules, so one parameterized fixture runs the same tests on each, with a Panel
 * naming the controls, the path and the fields that differ. The fixture opens the detail of work 2
 * first, since the panels and their stored pages belong to an open detail. The remaining tests
 * check how a time is shown, and how a block or its release makes the comments load again.
 */
#include "harness/BrowsingTest.h"

namespace solvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// What differs between the panels. A row whose rowKey field is missing is drawn as blank, and name
// also becomes part of the test's name through PrintTo.
struct Panel {
  std::string name, button, path, firstText, rowKey;
};

void PrintTo(const Panel& panel, std::ostream* out) { *out << panel.name; }

const Panel kComments{"comment_page_list_mc", "btn_commentview_mc", "comments/getCommentPage/", "commentTxt",
                      "comment"};
const Panel kClearRanking{"clearranking_page_list_mc", "btn_clear_ranking_mc", "ranks/getClearrankPage/", "nameTxt",
                          "rank"};
const Panel kTimeRanking{"timeranking_page_list_mc", "btn_time_ranking_mc", "ranks/getTimerankPage/", "nameTxt",
                         "rank"};

struct DetailPanels : BrowsingTest {
  void SetUp() override {
    BrowsingTest::SetUp();
    openList();
    openDetail(2);
  }

  /// Serves all three panels: place n is held by "人n", who also wrote that as a comment.
  static FormVars pageOf(int page, int maxpage, int rows = 8) {
    FormVars reply{{"maxpage", maxpage}};
    // A page has eight places, so page 2 starts at 2 * 8 - 7 = 9.
    for (int row = 1, place = page * 8 - 7; row <= rows; ++row, ++place) {
      const std::string words = percentEncode("人" + std::to_string(place));
      reply.setRow(row, {{"rank", place}, {"name", words}, {"second", 9 * place}, {"clearDate", "2026%2F04%2F15"}});
      reply.setRow(row, {{"comment", words}, {"commentId", 100 + place}});
    }
    return reply;
  }
};

struct EachDetailPanel : DetailPanels, testing::WithParamInterface<Panel> {
  void use(const std::string& control) { press(panel.name + "." + control); }
  std::string firstRow() { return text(panel.name + ".unit1." + panel.firstText); }

  // A reference is enough, as googletest keeps the parameter alive longer than the fixture.
  const Panel& panel = GetParam();
};

INSTANTIATE_TEST_SUITE_P(, EachDetailPanel, testing::Values(kComments, kClearRanking, kTimeRanking),
                         testing::PrintToStringParamName());

TEST_P(EachDetailPanel, KeepsItsPagesAsLongAsTheDetailStaysOpen) {
  press(panel.button);
  FormVars first = pageOf(1, 2);
  first.setText("name2", kLongName);
  first.setText("comment2", kLongTitle);
  first.setText("comment3", std::string(kLongTitle) + kLongTitle + kLongTitle);
  // Just the key goes and the other fields of row 7 stay, yet the row turns blank (frame 2), while
  // row 8 after it is still drawn.
  first.erase(panel.rowKey + "7");
  EXPECT_EQ(reply(panel.path, first), withSession({{"work_id", 2}, {"page", 1}}));
  shot(panel.name);
  EXPECT_EQ(text(panel.name + ".titleTxt"), "No.2 作品2");
  EXPECT_EQ(frame(panel.name + ".unit7"), 2);
  EXPECT_EQ(frame(panel.name + ".unit8"), 1);

  use("btn_next_mc");
  reply(panel.path, pageOf(2, 2, 3));
  use("btn_next_mc");
  use("BtnCloseMc");
  press(panel.button);
  // The panel comes back on page 2 without a request, since its pages last as long as the detail.
  EXPECT_EQ(firstRow(), "人9");
  EXPECT_EQ(frame(panel.name + ".btn_next_mc"), 2);
  EXPECT_THAT(pending(), IsEmpty());

  use("BtnCloseMc");
  closeDetail();
  openDetail(2);
  press(panel.button);
  EXPECT_EQ(reply(panel.path, pageOf(1, 1, 0)).get("page"), "1");
  shot(panel.name + "-empty");
  EXPECT_TRUE(isOnStage(panel.name + ".emptyTxt"));
}

TEST_P(EachDetailPanel, FilesAReplyUnderItsOwnPageAndNeverFilesAnError) {
  press(panel.button);
  reply(panel.path, {{"error", 2}});
  // Page 1 was not stored because of the error, so the back button asks for it again.
  use("btn_back_mc");
  reply(panel.path, pageOf(1, 2));
  use("btn_next_mc");
  use("btn_back_mc");
  reply(panel.path, pageOf(2, 2));
  EXPECT_EQ(firstRow(), "人1");
  use("btn_next_mc");
  EXPECT_EQ(firstRow(), "人9");
}

TEST_P(EachDetailPanel, ANoughtPageCountIsOnePageWithNoWayOn) {
  press(panel.button);
  reply(panel.path, pageOf(1, 0, 2));
  // Two texts side by side: page 1 of 1, although the server said 0 pages.
  EXPECT_EQ(text(panel.name + ".pageTxt") + text(panel.name + ".maxpageTxt"), "11");
  EXPECT_EQ(frame(panel.name + ".btn_next_mc"), 2);
  use("btn_next_mc");
  EXPECT_THAT(pending(), IsEmpty());
  EXPECT_EQ(firstRow(), "人1");
}

TEST_F(DetailPanels, ATimeIsShownAsTheServerSentIt) {
  press(kTimeRanking.button);
  reply(kTimeRanking.path, pageOf(1, 1));
  EXPECT_EQ(text("timeranking_page_list_mc.unit2.secondTxt"), "18");
  EXPECT_FALSE(paints("18 秒"));
}

TEST_F(DetailPanels, ABlockAndItsReleaseTakeEffectOnlyWithoutAnError) {
  constexpr auto kBlock = "users/setBlForCommentId/2";
  press(kComments.button);
  reply(kComments.path, pageOf(1, 2));
  press("comment_page_list_mc.btn_next_mc");
  reply(kComments.path, pageOf(2, 2));
  press("comment_page_list_mc.unit1.btn_bl_mc");
  press("comment_page_list_mc.unit1.BtnCancel");
  EXPECT_EQ(frame("comment_page_list_mc.unit1.yesno_mc"), 1);

  press("comment_page_list_mc.unit2.btn_bl_mc");
  shot("comments-block");
  press("comment_page_list_mc.unit2.BtnNgSetMc");
  reply(kBlock, {{"error", 2}});
  EXPECT_EQ(frame("effect_mc"), 10);
  EXPECT_EQ(frame("bl_mc"), 1);
  // The question is still open after the error, so a second yes sends the block again. Row 2 of
  // page 2 is place 8 + 2 = 10, hence comment id 110.
  press("comment_page_list_mc.unit2.BtnNgSetMc");
  EXPECT_EQ(reply(kBlock, {}), withSession({{"comment", percentEncode("人10")}, {"comment_id", 110}}));
  // A block drops the stored pages, and the list starts again at page 1.
  EXPECT_EQ(reply(kComments.path, pageOf(1, 1)).get("page"), "1");

  const auto releaseAndRedraw = [this](const FormVars& answer) {
    press("icon_setting_mc");
    press("bl_mc");
    reply("users/releaseBl/", answer);
    press("setting_menu_mc.BtnHeadCloseMc");
    // Serves as a probe: the one page is the last, so the press sends a request just when the
    // release has dropped what was stored.
    press("comment_page_list_mc.btn_next_mc");
  };
  releaseAndRedraw({{"error", 2}});
  EXPECT_THAT(pending(), IsEmpty());
  releaseAndRedraw({});
  EXPECT_THAT(pending(), ElementsAre(kComments.path));
  EXPECT_EQ(frame("bl_mc"), 1);
}

}  // namespace
}  // namespace solvane

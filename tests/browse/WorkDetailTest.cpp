/*
 * Drives the work-detail window through button presses and hand-fed server replies, so a test
 * decides which arrives first. The fixture opens a list of seven works; a test then opens a detail
 * from a mark and reads texts, frames and queued requests back. pending() tells a press that was
 * sent from one that was ignored. Some tests hold a reply back until the window shows something
 * else, to pin which state it may still touch.
 */
#include "browse/authors/BookmarkToggle.h"
#include "browse/detail/KomaAllForDetailMc.h"
#include "browse/detail/WorkDetailMc.h"
#include "harness/BoardLabels.h"
#include "harness/BrowsingTest.h"
#include "shell/common/EffectMc.h"
#include "shell/login/LoadingMc.h"
#include "solving/board/ShogibanMc.h"
#include "solving/result/CollectMc.h"

namespace solvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct WorkDetail : BrowsingTest {
  void SetUp() override {
    BrowsingTest::SetUp();
    openList(7, {{"title7", percentEncode(kLongTitle)}});
  }
  std::string shown(const std::string& field) { return text("workdetail_mc." + field); }
  Clip& piece(int number) { return driver().find("workdetail_mc.kda" + std::to_string(number)); }
  // The bookmark buttons sit in a confirmation window that has to be opened first. Where it is
  // already up, the tests press the inner button directly.
  void toggle(const std::string& button) {
    press("btn_detail_bookmark_mc");
    press("confirm_detail_bookmark_mc." + button);
  }
};

TEST_F(WorkDetail, ShowsTheParticularsAndThePosition) {
  pressMark(2);
  EXPECT_THAT(pending(), ElementsAre("works/getWorkDetail//2"));
  shot("detail-loading");
  // Answering hands back the fields the request had posted, so this both feeds the window and
  // checks that work_id went out with the session.
  EXPECT_EQ(answerDetail(2, {{"desad", percentEncode("好作")}}), withSession({{"work_id", 2}}));
  shot("detail");
  EXPECT_EQ(rankLabelFaults(driver().find("workdetail_mc.shogiban_for_detail_mc"),
                            driver().find("workdetail_mc").toStage().map(kDetailLayout.squares())),
            "");
  const std::pair<std::string, std::string> texts[] = {
      {"titleTxt", "作品2"},   {"workIdTxt", "2"},     {"authornameTxt", "はなこ"},
      {"authorcodeTxt", "40"}, {"levelTxt", "3"},      {"experienceTxt", "30"},
      {"answercntTxt", "125"}, {"avgsecondTxt", "41"}, {"estimateTxt", "4.2"},
      {"bookmarkTxt", "9"},    {"progressTxt", "3"},   {"updateTxt", "2026/04/15"},
      {"mesecondTxt", "24"},   {"koTxt6", "x"},        {"kcTxt6", "1"},
      {"kcTxt1", ""}};
  for (const auto& [field, value] : texts) EXPECT_EQ(shown(field), value) << field;
  EXPECT_EQ(frame("btn_descrption_mc"), 2);
  // Places count in steps of 32.85 from 268.1 and 129. Piece 39 is one step along, at x 235.25;
  // piece 35 is six steps along, at x 71.0.
  EXPECT_NEAR(piece(39).x, 268.1 - 32.85, 1e-6);
  EXPECT_NEAR(piece(39).y, 129 + 32.85, 1e-6);
  EXPECT_NEAR(piece(35).x, 268.1 - 6 * 32.85, 1e-6);
  EXPECT_EQ(piece(1).currentFrame(), 31);
  EXPECT_FALSE(piece(2).isOnStage());

  press("btn_play_mc");
  EXPECT_THAT(pending(), ElementsAre("works/getWorkInfo/2"));
  EXPECT_EQ(root().shogiban_mc.unitId, 2);
}

TEST_F(WorkDetail, NothingActsOnThePreviousWork) {
  root().configDesignCode = 2;
  openDetail(7, {{"dbwk", 1}, {"dbau", 1}, {"authorname", percentEncode(kLongName)}, {"answercnt", 1234567}});
  shot("detail-long");
  closeDetail();
  pressMark(1);
  // Work 1's reply is still out, so any text here would be left over from work 7.
  for (const char* field : {"workIdTxt", "authornameTxt", "progressTxt", "updateTxt", "mesecondTxt", "kcTxt5"}) {
    EXPECT_EQ(shown(field), "") << field;
  }
  // A reply with a level but without the other particulars counts as no detail: the level stays
  // blank and neither bookmark nor play opens its window.
  reply("works/getWorkDetail//1", {{"level", 3}});
  EXPECT_EQ(shown("levelTxt"), "");
  press("btn_detail_bookmark_mc");
  press("WorkPlayMc");
  EXPECT_EQ(frame("confirm_detail_bookmark_mc"), 1);
  EXPECT_EQ(frame("play_answer_mc"), 1);

  closeDetail();
  // Entries describe the pieces in number order. 5501 puts piece 1 on 55, 9x01 names no valid
  // square and leaves piece 2 off, and piece 39 has no entry.
  openDetail(1, {{"csv", "5501_9x01_"}});
  EXPECT_TRUE(piece(1).isOnStage());
  EXPECT_FALSE(piece(2).isOnStage() || piece(39).isOnStage());
  EXPECT_FALSE(root().workdetail_mc.dbWorkFlg || root().workdetail_mc.dbAuthorFlg);
}

TEST_F(WorkDetail, ALateReplyLeavesTheBoardsTitleAlone) {
  pressMark(2);
  // Pressed while the detail request is still out, so two requests are queued. The board's reply
  // is taken first, and the detail's must not disturb the title bar after it.
  press("btn_play_mc");
  reply("works/getWorkInfo/2",
        {{"workid", 2}, {"csv", position()}, {"progresscnt", 3}, {"answercsv", "44331_21330_05230_"}});
  answerDetail(2);
  EXPECT_TRUE(isOnStage("work_title_bar_mc.workIdTxt"));
}

TEST_F(WorkDetail, NeedsALoginAndStaysWhileARatingIsOut) {
  openDetail(1);
  root().collect_mc.loadingFlg = true;
  closeDetail();
  EXPECT_TRUE(root().workdetail_mc.displayFlg);

  root().exeLogout();
  // Without a login no request goes out and the alert appears, yet the title already reads as work
  // 2's: filling it does not depend on the login.
  root().displayWorkDetail(2, 2);
  EXPECT_THAT(pending(), IsEmpty());
  EXPECT_EQ(text("alert_window_mc.alertTxt"), "作品詳細を見るにはログインが必要です");
  EXPECT_EQ(shown("titleTxt"), "作品2");
}

TEST_F(WorkDetail, BookmarksChangeOnlyWhenTheServerAgrees) {
  openDetail(2, {{"dbwk", 1}});
  // The order matters, as each step starts from the state the one before left. With dbwk 1 the
  // work begins bookmarked, so its button sends del and then regist; the author's goes the other
  // way round.
  const struct {
    std::string button, path;
    FormVars fields;
    int effect;
  } steps[] = {{"btn_db_work_mc", "bookmarks/del", {{"work_id", 2}}, 17},
               {"btn_db_work_mc", "bookmarks/regist", {{"work_id", 2}}, 16},
               {"btn_db_author_mc", "authorBookmarks/regist", {{"author_code", 40}}, 16},
               {"btn_db_author_mc", "authorBookmarks/del", {{"author_code", 40}}, 17}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.path);
    // Plants a cached entry for author 40, so that an empty map afterwards proves it was dropped.
    // A change to the work's bookmark has to leave it in place.
    root().authorDetail[40] = {};
    toggle(step.button);
    reply(step.path, {{"res", 0}});
    shot("detail-bookmark");
    EXPECT_EQ(frame("effect_mc"), 1);
    // After res 0 the confirmation window is still open, so the button is pressed again without
    // reopening it.
    press("confirm_detail_bookmark_mc." + step.button);
    EXPECT_EQ(reply(step.path, {{"res", 1}}), withSession(step.fields));
    EXPECT_EQ(frame("effect_mc"), step.effect);
    frames(6);
    shot("detail-bookmarked");
    EXPECT_EQ(frame("confirm_detail_bookmark_mc"), 1);
    EXPECT_EQ(root().authorDetail.empty(), step.fields.has("author_code"));
    frames(40);
  }
}

TEST_F(WorkDetail, BothBookmarksPressedAtOnceShowWhatTheServerHolds) {
  for (const int design : {1, 2}) {
    SCOPED_TRACE(design);
    root().configDesignCode = design;
    openDetail(2);
    toggle("btn_db_work_mc");
    press("confirm_detail_bookmark_mc.btn_db_author_mc");
    // Repeats the first press while its request is out, which must add nothing to the queue. The
    // author's request is not held back by the work's.
    press("confirm_detail_bookmark_mc.btn_db_work_mc");
    shot("detail-bookmark-both-pressed-" + std::to_string(design));
    EXPECT_THAT(pending(), ElementsAre("bookmarks/regist", "authorBookmarks/regist")) << "each is sent once";

    reply("bookmarks/regist", {{"res", 1}});
    reply("authorBookmarks/regist", {{"res", 1}});
    press("btn_detail_bookmark_mc");
    shot("detail-bookmark-both-taken-" + std::to_string(design));
    EXPECT_EQ(frame("confirm_detail_bookmark_mc.btn_db_work_mc"), BookmarkToggle::Bookmarked);
    EXPECT_EQ(frame("confirm_detail_bookmark_mc.btn_db_author_mc"), BookmarkToggle::Bookmarked);
    press("confirm_detail_bookmark_mc.BtnCloseMc");
    closeDetail();
    frames(60);
  }
}

TEST_F(WorkDetail, ABookmarkThatFailsAfterAnotherReplyIsToldAndCanBeSentAgain) {
  // Whichever reply comes first stops the counter that the bookmark would have timed out on.
  const struct {
    const char* first;
    // Produces the unrelated reply that arrives first. It makes its own presses, which is why the
    // loop closes the confirmation window before calling it.
    std::function<void()> answerFirst;
    std::string button, path;
  } cases[]{
      {"the work's bookmark",
       [this] {
         press("btn_detail_bookmark_mc");
         press("confirm_detail_bookmark_mc.btn_db_work_mc");
         reply("bookmarks/regist", {{"res", 1}});
       },
       "btn_db_author_mc", "authorBookmarks/regist"},
      {"the comments",
       [this] {
         press("btn_commentview_mc");
         reply("comments/getCommentPage/", {{"count", 0}, {"maxpage", 1}});
         press("comment_page_list_mc.BtnCloseMc");
       },
       "btn_db_work_mc", "bookmarks/regist"},
  };
  for (const auto& [first, answerFirst, button, path] : cases) {
    SCOPED_TRACE(first);
    openDetail(2);
    toggle(button);
    press("confirm_detail_bookmark_mc.BtnCloseMc");
    answerFirst();
    fail(path);
    EXPECT_EQ(frame("login_mc.loading_mc"), LoadingMc::Failed) << "the indicator tells it, as a time-out would";
    frames(kTimeOutFrames);

    toggle(button);
    EXPECT_THAT(pending(), ElementsAre(path)) << "the next press sends it again";
    reply(path, {{"res", 1}});
    EXPECT_EQ(frame("effect_mc"), EffectMc::EFFECT_BOOKMARK_ON);
    frames(60);
    closeDetail();
  }
}

TEST_F(WorkDetail, ALateBookmarkReplyDoesNotMarkTheNextWork) {
  openDetail(2);
  toggle("btn_db_work_mc");
  press("confirm_detail_bookmark_mc.BtnCloseMc");
  closeDetail();
  openDetail(3);
  // Belongs to work 2 but lands while work 3 is shown, whose button must stay on frame 1.
  reply("bookmarks/regist", {{"res", 1}});
  press("btn_detail_bookmark_mc");
  EXPECT_EQ(frame("confirm_detail_bookmark_mc.btn_db_work_mc"), 1);
}

}  // namespace
}  // namespace solvane

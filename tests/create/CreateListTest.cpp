/*
 * Plays the server for the creation list: a test opens the screen, reads the request that a press
 * leaves waiting, answers or fails it by hand, and then looks at the frames and texts of the
 * clips. The cases follow one list from its first load through its page cache, its empty and
 * failed states, the purchase of a slot and the author's introduction. Order matters throughout,
 * because many checks hold only while a request is still out. An empty pending() is how a test
 * proves that the screen used what it already had.
 */
#include "CreateScreenTest.h"
#include "create/CreateMc.h"
#include "create/list/CreateUnitMc.h"
#include "harness/Cover.h"
#include "shell/common/Paging.h"
#include "shell/login/LoadingMc.h"

namespace solvane {
namespace {

using CreateListTest = CreateScreenTest;
using Paths = std::vector<std::string>;

TEST_F(CreateListTest, ShowsRowsAndPagesThroughItsCache) {
  enter();
  EXPECT_EQ(text("title_bar_mc.titleTxt"), "創作作品一覧");
  EXPECT_EQ(frameOf("unit1"), 3);
  const FormVars longName{{"name", percentEncode("とても長い題名のついた、煙のように駒が消えていく作品")}};
  // Thirteen creations at six rows a page make three pages, the last with a single row. Rows 2 to
  // 4 differ in okflg, and the status clip stands one frame past it: okflg 2 in row 3 gives frame
  // 3.
  const FormVars first = listOf({{}, {{"okflg", 1}}, {{"okflg", 2}}, {{"okflg", 3}}, longName, {{"name", ""}}}, 13);
  EXPECT_EQ(reply("creates/getCreateWorkList/1", first), withSession());
  shot("create-list");
  EXPECT_EQ(textOf("unit3.nameTxt"), "作品3");
  EXPECT_EQ(frameOf("unit3.create_status_mc"), 3);
  EXPECT_EQ(textOf("page_mc.maxpageTxt"), "3");
  EXPECT_EQ(frameOf("btn_create_back_mc"), 2);

  // With fewer than ten pages ahead this jump stops at the last one, so page 3 is asked for and
  // page 2 is skipped.
  hit("btn_normal_ten_next_mc");
  EXPECT_EQ(frameOf("btn_create_back_mc"), 2) << "while the request is out";
  reply("creates/getCreateWorkList/3", listOf({{}}, 13, 13));
  EXPECT_EQ(textOf("unit1.idTxt"), "13");
  EXPECT_EQ(frameOf("unit2"), 4);
  // Pages 1 and 3 are both held by now, so the moves between them must leave pending() empty.
  hit("btn_create_next_mc");
  hit("btn_normal_ten_back_mc");
  EXPECT_EQ(textOf("unit1.idTxt"), "1");
  hit("page_mc");
  EXPECT_EQ(textOf("page_mc.pageTxt"), "3");
  EXPECT_EQ(pending(), Paths{});

  // A reload has to drop every held page, not just the one on show. Page 3 was in the cache, yet
  // it is asked for again below.
  hit("btn_reload_create_mc");
  reply("creates/getCreateWorkList/1", first);
  hit("btn_normal_ten_next_mc");
  EXPECT_EQ(pending(), Paths{"creates/getCreateWorkList/3"});
}

TEST_F(CreateListTest, FilesAReplyUnderThePageThatWasAskedFor) {
  // Only createcnt is raised to 7 while six rows are sent, which is enough to give the list a
  // second page.
  openList({{}, {}, {}, {}, {}, {}}, {{"createcnt", 7}});
  hit("btn_create_next_mc");
  // Goes back while page 2 is still on its way. The late reply must not replace the rows of page
  // 1, yet must be kept: the next press shows id 7 with no further reply.
  hit("btn_create_back_mc");
  reply("creates/getCreateWorkList/2", listOf({{}}, 7, 7));
  EXPECT_EQ(textOf("unit1.idTxt"), "1");
  hit("btn_create_next_mc");
  EXPECT_EQ(textOf("unit1.idTxt"), "7");
}

TEST_F(CreateListTest, AnEmptyListShowsTheTutorialOncePerRunAndNothingCoversIt) {
  openList({});
  const Clip& tutorial = driver().find("create_mc.create_tutorial_mc");
  // The notice in effect_mc moves, so its painted boxes are compared with the tutorial's texts on
  // each of 30 frames; a single look could miss a frame on which it covers them.
  for (int frame = 0; frame < 30; ++frame) {
    if (frame == 4) shot("create-tutorial");
    EXPECT_FALSE(overlap(paintedBoxes(driver().find("effect_mc")), textBoxes(tutorial, ""))) << "frame " << frame;
    frames(1);
  }
  hit("create_tutorial_mc.BtnCloseMc");
  shot("create-list-empty");
  EXPECT_EQ(frameOf("unit1"), 4);

  // The second empty reply comes in the same run, so the tutorial stays on frame 1 and the notice
  // takes its place.
  hit("btn_reload_create_mc");
  reply(kList, listOf({}, 0));
  EXPECT_EQ(frameOf("create_tutorial_mc"), 1);
  EXPECT_EQ(frame("effect_mc"), 9) << "with nothing over the list, the notice tells that it is empty";
}

TEST_F(CreateListTest, AListThatCouldNotBeHadSaysSoAndLoadsAgainWhenAsked) {
  for (const bool timesOut : {false, true}) {
    SCOPED_TRACE(timesOut ? "no reply in time" : "no connection");
    enter();
    EXPECT_EQ(frameOf("load_note_mc"), PageLoadNote::Loading);
    if (!timesOut) {
      fail(kList);
      // The note changes on frame 341 in both passes. A refused connection waits 340 frames here
      // and one more below, while the silent one takes all 341 in a single step.
      frames(340);
      EXPECT_EQ(frameOf("load_note_mc"), PageLoadNote::Loading) << "a failed connection is as good as no reply";
    }
    EXPECT_FALSE(isOnStage("create_mc.btn_new_create_mc")) << "it would do nothing";
    frames(timesOut ? 341 : 1);
    EXPECT_EQ(frameOf("load_note_mc"), PageLoadNote::Failed);
    EXPECT_TRUE(canPress("create_mc.btn_new_create_mc"));
    for (const CreateUnitMc& row : root().create_mc.unit) {
      EXPECT_FALSE(row.isOnStage()) << "no empty card behind the note";
    }
    shot("create-list-failed");
    hit("load_note_mc.btn_retry_mc");
    // After a timeout the old request may still be waiting ahead of the retry. It is failed first,
    // so that the good reply reaches the retry.
    if (pending().size() > 1) fail(kList);
    reply(kList, listOf({{}}, 1));
    EXPECT_EQ(frameOf("load_note_mc"), PageLoadNote::Nothing);
    EXPECT_EQ(textOf("unit1.idTxt"), "1");
  }
}

TEST_F(CreateListTest, StartsNoCreationUntilAGoodReplyHasToldTheCount) {
  // Three ways to end without a usable count: an error that still carries createcnt 0, a reply
  // that has a row but no counts, and a connection that fails and runs out its time. Taking any of
  // them as a count of zero would open the editor.
  const std::function<void()> badEndings[]{
      [this] {
        reply(kList, {{"error", 2}, {"createcnt", 0}});
      },
      [this] {
        reply(kList, {{"id1", 1}});
      },
      [this] {
        fail(kList);
        frames(341);
      },
  };
  for (const auto& end : badEndings) {
    enter();
    EXPECT_FALSE(canPress("create_mc.btn_new_create_mc")) << "the count is on its way";
    end();
    hit("btn_new_create_mc");
    EXPECT_EQ(view(), 2);

    // A good reply after the bad one must unlock the button again, and view 4, the editor, shows
    // that it did.
    hit("btn_reload_create_mc");
    reply(kList, listOf({{}, {}}, 2));
    hit("btn_new_create_mc");
    EXPECT_EQ(view(), 4);
  }
}

TEST_F(CreateListTest, SellsOneSlotAtATimeAtTheLimit) {
  // Nine coins are one short of the price of a slot, so the press leads to the notice about coins
  // and not to the purchase.
  openList({{}}, {{"nosend", 25}}, 9);
  EXPECT_EQ(frameOf("btn_new_create_mc"), 2);
  hit("btn_new_create_mc");
  EXPECT_EQ(frame("alert_nocoin_mc"), 2);

  openList({{}}, {{"nosend", 25}}, 10);
  hit("btn_new_create_mc");
  shot("create-slots");
  // Each digit clip stands one frame past its digit: 25 gives 3 and 6. Frame 11 lies beyond the
  // ten digits and fills the unused hundreds place.
  EXPECT_EQ(std::tuple(frameOf("au3"), frameOf("au2"), frameOf("au1")), std::tuple(11, 3, 6));
  hit("confirm_create_up_mc.yes");
  // The second press comes while the purchase is out and must not send, or charge for, another
  // one.
  hit("confirm_create_up_mc.yes");
  EXPECT_EQ(pending(), Paths{"abilities/createup/"});

  // The refusal carries tc 0 as well. The balance must stay at 10, since an error outweighs
  // whatever else the reply holds.
  reply("abilities/createup/", {{"error", 2}, {"tc", 0}});
  EXPECT_EQ(coins(), "10");
  hit("confirm_create_up_mc.yes");
  fail("abilities/createup/");
  frames(341);
  hit("confirm_create_up_mc.yes");
  EXPECT_EQ(reply("abilities/createup/", {{"ab2", 1}, {"tc", 0}}), withSession());
  EXPECT_EQ(coins(), "0");
  EXPECT_EQ(frameOf("btn_new_create_mc"), 1);
  hit("btn_new_create_mc");
  EXPECT_EQ(view(), 4);
}

TEST_F(CreateListTest, ASlotPurchaseThatFailsAfterThePagesReplyCanBeSentAgain) {
  openList({{}, {}, {}, {}, {}, {}}, {{"createcnt", 7}, {"nosend", 25}}, 10);
  hit("btn_new_create_mc");
  hit("confirm_create_up_mc.yes");
  // Closing the dialog does not call the purchase back, so it is still waiting when the page
  // request joins it.
  hit("confirm_create_up_mc.no");
  hit("btn_create_next_mc");
  EXPECT_EQ(pending(), (Paths{"abilities/createup/", "creates/getCreateWorkList/2"}));
  // The page's reply stops the counter that the purchase would have timed out on.
  FormVars secondPage = listOf({{}}, 7, 7);
  // listOf sets nosend to the count, here 7. Without putting it back to 25 the list would no
  // longer be at its limit, and the button would not offer a slot.
  secondPage.set("nosend", 25);
  reply("creates/getCreateWorkList/2", secondPage);
  fail("abilities/createup/");
  EXPECT_EQ(frame("login_mc.loading_mc"), LoadingMc::Failed);
  hit("btn_new_create_mc");
  hit("confirm_create_up_mc.yes");
  EXPECT_EQ(reply("abilities/createup/", {{"ab2", 1}, {"tc", 0}}), withSession());
  EXPECT_EQ(coins(), "0");
}

TEST_F(CreateListTest, KeepsAnIntroductionOnlyOnceItIsSaved) {
  enter();
  EXPECT_FALSE(canPress("create_mc.btn_intro_create_mc"));
  openList({{}}, {{"authorComment", percentEncode("はじめまして")}});
  // Plants an entry for author 7, the authorCode that listOf sends. It has to outlive a refused
  // save and go with a good one, as it would otherwise keep the old introduction.
  root().authorDetail[7] = {};
  hit("btn_intro_create_mc");
  EXPECT_EQ(textOf("authorCommentTxt"), "はじめまして");
  type("create_mc.authorCommentTxt", "捨て駒が100%好き");
  shot("create-intro");

  hit("author_intro_mc.BtnSaveMc");
  reply("authors/saveComment/", {{"error", 2}});
  EXPECT_EQ(frame("effect_mc"), kErrorEffect);
  EXPECT_EQ(root().authorDetail.size(), 1U);

  hit("author_intro_mc.BtnSaveMc");
  // Typing goes on after the save was sent. The request holds the text as it was at the press, and
  // reopening the panel must show that text, not the later one.
  type("create_mc.authorCommentTxt", "まだ保存していない");
  EXPECT_EQ(reply("authors/saveComment/", {}), withSession({{"author_comment", "捨て駒が100%好き"}}));
  EXPECT_EQ(frame("effect_mc"), kSaveEffect);
  EXPECT_TRUE(root().authorDetail.empty());
  hit("author_intro_mc.BtnCloseMc");
  hit("btn_intro_create_mc");
  EXPECT_EQ(textOf("authorCommentTxt"), "捨て駒が100%好き");
}

}  // namespace
}  // namespace solvane

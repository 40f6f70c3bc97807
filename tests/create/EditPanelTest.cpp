/*
 * Tests the panel beside a creation's detail, with its paid checks, its comment and the
 * description and tags of an accepted work, while the test itself answers as the server. A press
 * leaves its request waiting, so a test can switch creation, close the panel or edit the position
 * before the reply comes. What is checked is where a late or refused reply ends up: in the
 * creation it was asked for, in the coins, or nowhere.
 */
#include "CreateScreenTest.h"

namespace solvane {
namespace {

constexpr auto kMateCheck = "createChecks/tumeCheck/";
constexpr auto kSameCheck = "createChecks/sameCheck/";

class EditPanelTest : public CreateScreenTest {
 protected:
  void openChecks(const FormVars& row = {}, int balance = 100) {
    openDetail(row, balance);
    hit("btn_create_check_mc");
  }
  // Ends with the request still out; the caller decides how and when it is answered.
  void buy(const std::string& button) {
    hit(button);
    hit("alert_any_check_mc.yes");
  }
  void openPreDescription() {
    FormVars row{{"okflg", 3}, {"message", "ok easy"}};
    // Copied before the merge, so the second creation is accepted like the first but has neither
    // text nor tags. Anything seen there must have leaked from the first.
    const FormVars plain = row;
    row.merge({{"pre_description", "前の解説"}, {"pre_tag2_id", 8}, {"pre_tag2_name", percentEncode("捨て駒")}});
    openList({row, plain});
    hit("unit1");
    hit("btn_create_send_mc");
  }
  void pickTag(const std::string& slot) {
    hit("create_title_edit_mc." + slot);
    // The tag list is asked for only the first time. Later picks find nothing pending and use the
    // list that is held, whose one tag has id 5.
    if (!pending().empty()) reply("tags/getList/", {{"page", 1}, {"maxpage", 1}, {"id1", 5}, {"name1", "頭金"}});
    press("setting_tag_window.unit1");
  }
  // The default balance is 100 less the 5 coins of a mate check. The marker inside resultFugo
  // becomes a line break on the screen.
  static FormVars mateFound(int balance = 95) {
    return {{"resultFugo", percentEncode("1手詰@velmoracr@▲5二金")}, {"tumeFlg", 1}, {"remaindCoin", balance}};
  }
};

TEST_F(EditPanelTest, AMateCheckIsBoughtOnceAndWaitsWithoutATimeLimit) {
  openChecks();
  shot("create-checks");
  hit("btn_create_tumicheck");
  shot("create-check-confirm");
  EXPECT_EQ(textOf("confirmTxt"), "詰チェックを行いますか？\r(5 コイン消費します)");
  hit("alert_any_check_mc.yes");
  // Other requests give up after 341 frames. A search may take longer, so after 400 the dialog
  // still waits and the loading clip has not stirred.
  frames(400);
  shot("create-check-running");
  EXPECT_EQ(frameOf("alert_any_check_mc"), 3);
  EXPECT_EQ(frame("login_mc.loading_mc"), 1);

  EXPECT_EQ(reply(kMateCheck, mateFound()), withSession({{"csv", headGold()}, {"tumesceneId", 1}}));
  shot("create-check-result");
  EXPECT_EQ(textOf("finishTxt"), "詰チェックを完了しました");
  EXPECT_EQ(textOf("create_title_edit_mc.coinTxt"), "95");

  // Leaving and coming back must not lose the paid result: it is shown again and no request goes
  // out.
  switchTo("unit1");
  hit("btn_create_check_mc");
  hit("btn_create_tumicheck");
  EXPECT_EQ(textOf("finishTxt"), "詰チェック済です");
  EXPECT_EQ(textOf("resultTxt"), "1手詰\r▲5二金");
  EXPECT_TRUE(pending().empty());
}

TEST_F(EditPanelTest, ASameWorkCheckMarksATwin) {
  // An empty flag counts as no twin, just like 0; only 1 turns the button to frame 4.
  for (const auto& [flag, button] : {std::pair{"0", 1}, {"", 1}, {"1", 4}}) {
    openChecks();
    buy("btn_create_samecheck");
    EXPECT_EQ(textOf("underTxt"), "同一作チェック中...");
    reply(kSameCheck, {{"resultSameInfo", percentEncode("結果")}, {"sameFlg", flag}, {"remaindCoin", 90}});
    hit("alert_any_check_mc.BtnCloseMc");
    shot("create-checks-twin");
    EXPECT_EQ(frameOf("btn_create_samecheck"), button);
    // Whatever the flag said, the check counts as done and is not sold a second time.
    hit("btn_create_samecheck");
    EXPECT_EQ(textOf("finishTxt"), "同一作チェック済です");
  }
}

TEST_F(EditPanelTest, TooFewCoinsLockACheck) {
  openChecks({}, 7);
  hit("btn_create_samecheck");
  EXPECT_EQ(frameOf("btn_create_samecheck"), 3);
  buy("btn_create_tumicheck");
  // Two coins no longer pay for any check. The mate check has been bought, though, so its button
  // opens the result (frame 2) and is not locked like the other (frame 3).
  reply(kMateCheck, mateFound(2));
  hit("alert_any_check_mc.BtnCloseMc");
  shot("create-checks-poor");
  hit("btn_create_tumicheck");
  EXPECT_EQ(frameOf("btn_create_tumicheck"), 2);
  hit("BtnGetCoinRootMc");
  EXPECT_EQ(frameOf("coin_window_mc"), 2);
}

TEST_F(EditPanelTest, AFailedCheckStoresNothingAndCanBeTriedAgain) {
  openChecks();
  for (const auto& [button, path] :
       {std::pair{"btn_create_tumicheck", kMateCheck}, {"btn_create_samecheck", kSameCheck}}) {
    // A complete good result with an error added: the error must win, or the result would be
    // stored and the balance would drop to 95.
    FormVars refusal = mateFound();
    refusal.set("error", 2);
    // The second answer has a balance but no result, and the empty one stands for a failed
    // connection. None may mark the check as done or touch the 100 coins, and the next pass buys
    // again from the same state.
    for (const FormVars& answer : {refusal, FormVars{{"remaindCoin", 0}}, FormVars{}}) {
      buy(button);
      answer.empty() ? fail(path) : reply(path, answer);
      EXPECT_EQ(failureNotice(), answer.empty() ? "network" : "refusal");
      EXPECT_EQ(frameOf("alert_any_check_mc"), 1);
      EXPECT_EQ(frameOf(button), 1);
      EXPECT_EQ(coins(), "100");
    }
  }
}

TEST_F(EditPanelTest, ALateResultBelongsToItsCreationAndItsPosition) {
  openChecks();
  buy("btn_create_tumicheck");
  switchTo("unit2");
  hit("btn_create_check_mc");
  buy("btn_create_tumicheck");
  hit("btn_create_check_mc");
  // Changes the position of the second creation while its check is out, so that the result will be
  // about a board that no longer exists.
  hit("btn_create_scene_edit_mc");
  hit("kca1");
  tap(editorSquare(1, 1));
  hit("btn_create_save_mc");
  reply(kSavePosition, {{"res", 1}});

  // Replies go to the oldest request first: 95 answers the first creation, 90 the second. Both
  // payments count, but only the first result is kept, and neither opens the panel over what is on
  // show.
  reply(kMateCheck, mateFound(95));
  reply(kMateCheck, mateFound(90));
  EXPECT_EQ(panelPage(), 1);
  EXPECT_EQ(coins(), "90");
  hit("btn_create_check_mc");
  EXPECT_EQ(frameOf("btn_create_tumicheck"), 1);
  switchTo("unit1");
  hit("btn_create_check_mc");
  EXPECT_EQ(frameOf("btn_create_tumicheck"), 2);
}

TEST_F(EditPanelTest, AResultReopensAClosedPanelButLeavesTypingAlone) {
  openChecks();
  buy("btn_create_tumicheck");
  hit("btn_create_check_mc");
  reply(kMateCheck, mateFound());
  // This press works only because the result opened the closed panel again.
  hit("alert_any_check_mc.BtnCloseMc");

  buy("btn_create_samecheck");
  hit("btn_create_comment_mc");
  reply(kSameCheck, {{"resultSameInfo", "none"}, {"sameFlg", 0}, {"remaindCoin", 85}});
  // Page 3 is the comment, where the user may be typing, so the result does not take its place.
  EXPECT_EQ(panelPage(), 3);
}

TEST_F(EditPanelTest, TypedTextSurvivesTheTabsAndUnsavedTagsDoNot) {
  openPreDescription();
  EXPECT_EQ(textOf("preDescriptionTxt"), "前の解説");
  type("create_mc.preDescriptionTxt", "新しい解説");
  hit("btn_description");
  shot("create-pre-description");
  hit("btn_tag");
  pickTag("unit1");
  shot("create-pre-tags");
  hit("btn_description");
  hit("BtnPreDescriptionMc");
  // Refused on purpose: the new text stays unsaved, which the steps after the tags depend on.
  EXPECT_EQ(reply(kSaveTexts, {{"error", 2}}).text("pre_description"), "新しい解説");

  hit("btn_tag");
  // The pick for unit1 was dropped on leaving the tab, so the request has tag1 at 0. Slot 2 keeps
  // its stored 8 and slot 4 gets the 5.
  pickTag("unit4");
  hit("BtnPreDescriptionMc");
  EXPECT_EQ(reply("concepts/saveTag/", {}),
            withSession({{"id", 1}, {"tag1", 0}, {"tag2", 8}, {"tag3", 0}, {"tag4", 5}}));
  EXPECT_EQ(panelPage(), 7) << "the description is still unsaved";
  switchTo("unit1");
  hit("btn_create_send_mc");
  // Only the tags were saved, so the reopened creation has its old text next to its new tag.
  EXPECT_EQ(textOf("preDescriptionTxt"), "前の解説");
  hit("btn_tag");
  EXPECT_EQ(textOf("create_title_edit_mc.unit4.nameTxt"), "頭金");
}

TEST_F(EditPanelTest, AnotherCreationStartsWithABlankPreDescription) {
  openPreDescription();
  hit("btn_tag");
  pickTag("unit1");
  switchTo("unit2");
  hit("btn_create_send_mc");
  EXPECT_EQ(textOf("preDescriptionTxt"), "");
  hit("btn_tag");
  hit("BtnPreDescriptionMc");
  EXPECT_EQ(reply("concepts/saveTag/", {}),
            withSession({{"id", 2}, {"tag1", 0}, {"tag2", 0}, {"tag3", 0}, {"tag4", 0}}));
  // The tags were all that was open here, so saving them closes the panel. With an unsaved text it
  // would have gone to page 7.
  EXPECT_EQ(panelPage(), 1);
}

}  // namespace
}  // namespace solvane

/*
 * Drives the page of a single creation: its buttons, its texts and its way to the server. A press
 * changes the page or sends a request that stays open until the test replies, which lets a test
 * change pages, save again or open another creation in between. A save carries all texts of the
 * creation at once, so overlapping saves could overwrite each other; several tests guard against
 * that. Lasting changes belong to the creation's record and must show up again in the list and on
 * reopening.
 */
#include "CreateScreenTest.h"
#include "create/editor/CreatePieces.h"
#include "harness/BoardLabels.h"

namespace solvane {
namespace {

class CreateDetailTest : public CreateScreenTest {
 protected:
  // Leaves the save request unanswered, so the caller decides when and how it ends.
  void saveTitle(const std::string& title) {
    hit("btn_create_title_edit_mc");
    type("create_mc.create_title_edit_mc.nameTxt", title);
    hit("BtnCreateTitleMc");
  }
};

TEST_F(CreateDetailTest, ControlsFollowTheRecord) {
  struct Case {
    FormVars row;
    int send, edit, message, festival, priority;
  };
  // The numbers are the frames that the buttons must stand on. Any okflg from 1 up locks editing
  // (2), and only 3 moves the send button to 3. The festival mark needs both fields: fesng 1 gives
  // 1 without okflg, 2 with okflg 1 and 3 with okflg 2. The position with nothing but the king
  // cannot be sent, though it can still be edited.
  const Case cases[]{
      {{{"comment", percentEncode("好手")}}, 1, 1, 1, 1, 1},
      {{{"comment", percentEncode("妙")}, {"message", "_x_x"}}, 2, 1, 1, 1, 1},
      {{{"csv", positionWith()}, {"fesng", 1}}, 2, 1, 1, 1, 1},
      {{{"finish_flg", 0}, {"message", "ok e"}}, 2, 1, 2, 1, 1},
      {{{"okflg", 1}, {"fesng", 1}, {"message", "ok e f"}}, 2, 2, 2, 2, 2},
      {{{"okflg", 2}, {"message", " e"}}, 2, 2, 2, 1, 2},
      {{{"okflg", 2}, {"fesng", 1}, {"message", "ok f"}}, 2, 2, 2, 3, 2},
      {{{"okflg", 3}, {"hope_priority", 1}, {"message", "ok l"}}, 3, 2, 2, 1, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row.encode());
    openDetail(c.row);
    shot("create-detail-" + std::to_string(&c - cases));
    EXPECT_EQ(rankLabelFaults(driver().find("create_mc.shogiban_design_detail_mc"),
                              driver().find("create_mc").toStage().map(kCreateDetailLayout.squares())),
              "");
    EXPECT_EQ(frameOf("btn_create_send_mc"), c.send);
    EXPECT_EQ(frameOf("btn_create_scene_edit_mc"), c.edit);
    EXPECT_EQ(frameOf("btn_create_message_mc"), c.message);
    EXPECT_EQ(frameOf("fesng_mc"), c.festival);
    EXPECT_EQ(frameOf("check_priority_mc"), c.priority);
  }
}

TEST_F(CreateDetailTest, APageButtonClosesAnOpenPageBeforeItOpensItsOwn) {
  openDetail({{"message", percentEncode("余詰があります。")}});
  hit("btn_create_title_edit_mc");
  shot("create-panel-title");
  EXPECT_EQ(textOf("create_title_edit_mc.nameTxt"), "作品1");
  // The first press only closes the title page, where 1 means that no page is open. It takes the
  // second to open the comment page.
  hit("btn_create_comment_mc");
  EXPECT_EQ(panelPage(), 1);
  hit("btn_create_comment_mc");
  shot("create-panel-comment");
  EXPECT_EQ(textOf("commentTxt"), "頭金です");

  hit("btn_create_send_mc");
  shot("create-panel-send");
  hit("create_title_edit_mc.no");
  hit("btn_create_message_mc");
  shot("create-panel-message");
  EXPECT_EQ(panelPage(), 4);
  EXPECT_EQ(textOf("create_title_edit_mc.messageTxt"), "余詰があります。");
  hit("create_title_edit_mc.BtnCloseMc");
  press("title_bar_mc.BtnCloseMc");
  EXPECT_EQ(view(), 2);
  EXPECT_EQ(text("title_bar_mc.titleTxt"), "創作一覧");
}

TEST_F(CreateDetailTest, ATextChangesOnlyWhenItsSaveSucceeds) {
  openDetail({{"pre_description", "解説"}});
  saveTitle("金&銀");
  reply(kSaveTexts, {{"error", 2}});
  EXPECT_EQ(frame("effect_mc"), kErrorEffect);
  EXPECT_EQ(failureNotice(), "refusal");
  EXPECT_EQ(text("title_bar_mc.titleTxt"), "作品1");

  // The refused page is still open, so the save can be pressed again without typing anew.
  hit("BtnCreateTitleMc");
  // The texts are percent-encoded, since a bare & in the title would end the field early in the
  // form data.
  EXPECT_EQ(reply(kSaveTexts, {}), withSession({{"id", 1},
                                                {"title", percentEncode("金&銀")},
                                                {"comment", percentEncode("頭金です")},
                                                {"pre_description", percentEncode("解説")}}));
  EXPECT_EQ(frame("effect_mc"), kSaveEffect);
  EXPECT_EQ(panelPage(), 1);
  EXPECT_EQ(text("title_bar_mc.titleTxt"), "金&銀");

  saveTitle("届かない題名");
  // Error 1 brings up the login form instead of a refusal, and the title shown stays the last one
  // that was saved.
  reply(kSaveTexts, {{"error", 1}});
  EXPECT_EQ(text("title_bar_mc.titleTxt"), "金&銀");
  EXPECT_EQ(frame("login_mc.form_mc"), 5);
}

TEST_F(CreateDetailTest, ASecondSaveDoesNotUndoOneThatIsStillOut) {
  openDetail();
  saveTitle("新しい題名");
  hit("btn_create_comment_mc");
  hit("btn_create_comment_mc");
  type("create_mc.commentTxt", "新しいコメント");
  hit("BtnCreateCommentMc");

  reply(kSaveTexts, {});
  EXPECT_EQ(panelPage(), 3) << "the title's reply leaves the comment page alone";
  // The comment was saved before the title's reply came. The request must carry the new title all
  // the same, or the server would put the old one back.
  const FormVars second = reply(kSaveTexts, {});
  EXPECT_EQ(second.text("title"), "新しい題名");
  EXPECT_EQ(second.text("comment"), "新しいコメント");
}

TEST_F(CreateDetailTest, AReplyThatWasOvertakenPutsNoOldTextBack) {
  openDetail();
  saveTitle("新しい題名");
  hit("create_title_edit_mc.BtnCloseMc");
  hit("btn_create_comment_mc");
  type("create_mc.commentTxt", "新しいコメント");
  hit("BtnCreateCommentMc");
  // The newer save is answered first. The older one was sent with the old comment, so its reply
  // must not restore that text.
  replyLatest(kSaveTexts, {});
  reply(kSaveTexts, {});

  saveTitle("三つ目の題名");
  // The next save shows which comment the page now holds, because it sends all the texts.
  EXPECT_EQ(sent(kSaveTexts).text("comment"), "新しいコメント");

  hit("create_list_back_mc");
  hit("btn_reload_create_mc");  // which ends the list request before it
  // The save is answered while the list is on display and before the list itself arrives.
  reply(kSaveTexts, {});
  reply(kList, listOf({{{"name", percentEncode("三つ目の題名")}}}, 1));
  EXPECT_EQ(textOf("unit1.nameTxt"), "三つ目の題名");
}

TEST_F(CreateDetailTest, ASlowSendLeavesTypingAloneAndFreesItsSlot) {
  openList({{}}, {{"nosend", 25}});
  hit("unit1");
  hit("btn_create_send_mc");
  hit("create_title_edit_mc.yes");
  hit("btn_create_comment_mc");
  // The reply comes after the player has moved on to the comment page, which must stay open for
  // typing. The creation still counts as sent.
  reply("creates/sendCreate3/", {});
  EXPECT_EQ(panelPage(), 3);

  hit("create_list_back_mc");
  reply(kList, listOf({{{"okflg", 2}}}, 1));
  EXPECT_EQ(frameOf("btn_new_create_mc"), 1);
}

TEST_F(CreateDetailTest, NothingOfOneCreationReachesAnother) {
  openDetail();
  hit("btn_create_send_mc");
  // Ticked for the first creation only. The request for the second must carry check 0.
  hit("checkbox_mc");
  saveTitle("一作目");
  switchTo("unit2");
  EXPECT_EQ(panelPage(), 1);
  hit("btn_create_send_mc");
  hit("create_title_edit_mc.yes");

  // This reply is for the first creation while the second is open: neither the title bar nor the
  // effect may react, but the first one's record takes the new name.
  reply(kSaveTexts, {});
  EXPECT_EQ(text("title_bar_mc.titleTxt"), "作品2");
  EXPECT_EQ(frame("effect_mc"), 1);
  hit("create_list_back_mc");
  EXPECT_EQ(reply("creates/sendCreate3/", {}), withSession({{"id", 2}, {"check", 0}}));
  EXPECT_EQ(textOf("unit1.nameTxt"), "一作目");
  EXPECT_EQ(frameOf("unit1.create_status_mc"), 1);
  EXPECT_EQ(frameOf("unit2.create_status_mc"), 2);
}

TEST_F(CreateDetailTest, SendingLocksThePositionAndOpensTheWishes) {
  openDetail();
  EXPECT_FALSE(canPress("create_mc.check_return_mc"));
  hit("btn_create_send_mc");
  hit("checkbox_mc");
  hit("create_title_edit_mc.yes");
  // After a failed send the page stays open and the status stays at 1, so yes can be pressed
  // again.
  reply("creates/sendCreate3/", {{"error", 9}});
  EXPECT_EQ(frame("effect_mc"), kErrorEffect);
  EXPECT_EQ(failureNotice(), "refusal");
  EXPECT_EQ(frameOf("create_detail_status_mc"), 1);

  hit("create_title_edit_mc.yes");
  EXPECT_EQ(reply("creates/sendCreate3/", {}), withSession({{"id", 1}, {"check", 1}}));
  EXPECT_EQ(frame("effect_mc"), 13);
  EXPECT_EQ(frameOf("create_detail_status_mc"), 2);
  // Once the creation is sent, these controls must do nothing: the view stays, no page opens and
  // no request goes out.
  for (const char* control : {"btn_create_scene_edit_mc", "btn_create_send_mc", "create_detail_status_mc"})
    hit(control);
  EXPECT_EQ(std::tuple(view(), panelPage(), pending().size()), std::tuple(3, 1, 0U));

  hit("check_return_mc");
  EXPECT_EQ(reply("concepts/checkReturn", {{"user_reject", 1}}), withSession({{"id", 1}, {"check", 1}}));
  EXPECT_EQ(frame("effect_mc"), 20);
  hit("check_priority_mc");
  reply("concepts/checkPriority", {{"hope_priority", 0}});
  EXPECT_EQ(frame("effect_mc"), 19);
  // Going through the list and back shows that the replies were stored in the record and not just
  // on the buttons.
  switchTo("unit1");
  EXPECT_EQ(frameOf("check_priority_mc"), 2);
  hit("check_return_mc");
  // The request carries the opposite of the present wish, 0 after the 1 accepted above. As it
  // fails, the button keeps frame 3.
  EXPECT_EQ(reply("concepts/checkReturn", {{"error", 9}}).get("check"), "0");
  EXPECT_EQ(frameOf("check_return_mc"), 3);
}

TEST_F(CreateDetailTest, AcknowledgesAnAcceptedCreation) {
  openDetail({{"okflg", 2}});
  hit("create_detail_status_mc");
  // Error 9 passes without an effect here, unlike on sending, and the status can be pressed again.
  // Error 2 does show the refusal.
  reply("creates/okCreate/", {{"error", 9}});
  EXPECT_EQ(frame("effect_mc"), 1);
  hit("create_detail_status_mc");
  reply("creates/okCreate/", {{"error", 2}});
  EXPECT_EQ(failureNotice(), "refusal");
  hit("create_detail_status_mc");
  EXPECT_EQ(reply("creates/okCreate/", {}), withSession({{"id", 1}}));
  EXPECT_EQ(frame("effect_mc"), 14);
  switchTo("unit1");
  EXPECT_EQ(frameOf("create_detail_status_mc"), 4);
}

TEST_F(CreateDetailTest, RefusesASolutionForAKingThatIsInCheckAlready) {
  // Piece 31 is a gold of sente's on 52, right below the king on 51. The alert appears in place of
  // the solution, and the scene can still be edited to mend it.
  openDetail({{"csv", positionWith({{31, "5201"}})}});
  hit("btn_create_progress");
  EXPECT_EQ(frameOf("alert_ready_check_mc"), 2);
  EXPECT_TRUE(canPress("create_mc.btn_create_scene_edit_mc"));
}

}  // namespace
}  // namespace solvane

/*
 * Follows what one player leaves on the server until another player finds it there. The author
 * tags and describes a work, the reader reaches it through the tag and gives a mark, and the
 * author then sees the count. Changing the player with startAs means that whatever is seen
 * afterwards has passed through the server. Further tests cover the length of a description and
 * the way from a bookmarked author to their works.
 */
#include "harness/JourneyTest.h"

namespace solvane {
namespace {

struct DiscoveryJourney : JourneyTest {
  // Both players are registered before SetUp runs. The number is kept as text because it is typed
  // into the search field.
  void SetUp() override { workId = std::to_string(server.publish(author, server::sampleWork(1, "朝霧"))); }
  void openDetailByNumber() {
    press("icon_answer_mc");
    press("tab_workid_search_mc");
    type("condWorkidTxt", workId);
    press("BtnSearchWorkidMc");
    press("worklist_mc.unit1.ansflg_mc");
  }

  server::Player author = server.registered("はなこ", "secret", 3);
  server::Player reader = server.registered("たろう", "secret", 3);
  std::string workId;
};

TEST_F(DiscoveryJourney, AReaderFindsWhatTheAuthorWroteAndTagged) {
  const std::string description = "金&歩で\r100%詰み";
  startAs(author);
  openDetailByNumber();
  press("btn_tag_mc");
  press("detail_tag_window_mc.unit5");
  type("tagInputTxt", "朝の一題");
  press("btn_create_tag_mc");
  press("detail_tag_window_mc.btn_save_mc");
  press("detail_tag_window_mc.BtnCloseMc");
  press("btn_descrption_mc");
  press("tab_description_edit_mc");
  type("description_edit_mc.descriptionTxt", description);
  press("description_edit_mc.BtnCreateSaveMc");

  startAs(reader);
  press("icon_answer_mc");
  press("tab_tag_search_mc");
  press("answer_menu_mc.unit1");
  type("tagInputTxt", "朝の");
  press("btn_search_tag_mc");
  press("setting_tag_window.unit1");
  press("BtnSearchTagMc");
  EXPECT_EQ(text("worklist_mc.unit1.titleTxt"), "朝霧");
  press("worklist_mc.unit1.ansflg_mc");
  press("btn_tag_mc");
  // Frame 2 is the locked state: the author set this tag, so the reader cannot change it.
  EXPECT_EQ(frame("detail_tag_window_mc.unit5.lock_mc"), 2);
  press("detail_tag_window_mc.BtnCloseMc");
  press("btn_descrption_mc");
  EXPECT_EQ(text("description_mc.descriptionTxt"), description);
  press("tab_description_good_mc");

  startAs(author);
  openDetailByNumber();
  press("btn_descrption_mc");
  EXPECT_EQ(text("goodCountTxt"), "1");
}

TEST_F(DiscoveryJourney, TheEditorTakesNoMoreThanTheServerSaves) {
  startAs(author);
  openDetailByNumber();
  press("btn_descrption_mc");
  press("tab_description_edit_mc");
  // Types 5000 letters without naming a limit; the save succeeds when what the field has kept is a
  // length that the server takes.
  type("description_edit_mc.descriptionTxt", std::string(5000, 'a'));
  press("description_edit_mc.BtnCreateSaveMc");
  EXPECT_EQ(frame("effect_save_mc"), 2);
}

TEST_F(DiscoveryJourney, ABookmarkedAuthorIsFoundAgainWithTheirWorks) {
  startAs(reader);
  openDetailByNumber();
  press("btn_to_author_mc");
  press("author_detail_mc.btn_db_author_mc");
  press("author_detail_mc.BtnCloseMc");
  press("btn_detail_bookmark_mc");
  // The bookmark was set in the author popup, so the detail's own button has to learn of it.
  EXPECT_EQ(frame("confirm_detail_bookmark_mc.btn_db_author_mc"), 2);

  press("icon_setting_mc");
  press("btn_author_bookmark_mc");
  press("authorlist_mc.unit1");
  EXPECT_EQ(text("author_detail_mc.bcntTxt"), "1");
  press("BtnDetailAuthorWorkMc");
  EXPECT_EQ(text("title_bar_mc.titleTxt"), "はなこさんの作品");
  EXPECT_EQ(text("worklist_mc.unit1.titleTxt"), "朝霧");
  press("BtnBackAuthorListMc");
  EXPECT_EQ(text("authorlist_mc.unit1.nameTxt"), "はなこ");
}

}  // namespace
}  // namespace solvane

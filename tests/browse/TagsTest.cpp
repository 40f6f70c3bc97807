/*
 * Covers the picker window that lists tags and its two callers, the slots of the search menu and
 * the ten tag slots of a work. The picker asks the server for a page by sort code, page number and
 * name filter, stores pages it can show again, and hands a choice to the slot that opened it. A
 * work's tags take one more step: changes are marked in their window and go to the server together
 * when the save button is pressed. Many tests hold a reply back to check that it is filed under
 * the request it answers.
 */
#include <gmock/gmock.h>

#include "harness/AppTest.h"
#include "shell/Solvane.h"
#include "util/Text.h"

namespace solvane {
namespace {

using testing::IsEmpty;

constexpr auto kList = "tags/getList/";
constexpr auto kRegister = "tags/registTag/";

// The ids run on from firstId and also make the names: tagPage(17, 5, 2) gives 手筋17 to 手筋21 and
// leaves the rows after the fifth unset.
FormVars tagPage(int firstId, int count, int maxpage) {
  FormVars page{{"maxpage", maxpage}};
  for (int row = 1; row <= count; ++row) {
    const int id = firstId + row - 1;
    page.setRow(row, {{"id", id}, {"name", "手筋" + std::to_string(id)}});
  }
  return page;
}

FormVars listFields(int sort, int page, const std::string& filter = "") {
  return AppTest::withSession({{"sort_code", sort}, {"page", page}, {"input_name", filter}});
}

struct TagPicker : AppTest {
  void SetUp() override { openOnSearchMenu(); }
  void openOnSearchMenu() {
    startLoggedIn(5);
    press("icon_answer_mc");
    press("tab_tag_search_mc");
    press("answer_menu_mc.unit2");
  }
  void pick(const std::string& control) { press("setting_tag_window." + control); }
  std::string firstRow() { return text("setting_tag_window.unit1.nameTxt"); }
  std::string slot() { return text("answer_menu_mc.unit2.nameTxt"); }
};

TEST_F(TagPicker, FillsAndClearsTheSlotItWasOpenedFor) {
  FormVars page = tagPage(1, 16, 2);
  page.set("name4", "二十文字もあるとても長い名前のタグの見本");
  EXPECT_EQ(reply(kList, page), listFields(0, 1));
  shot("tag-picker-search");
  // The slot is still empty, so deleting does nothing and the picker stays open for the choice
  // that follows.
  pick("btn_tag_delete_mc");
  pick("unit3");
  EXPECT_EQ(slot(), "手筋3");
  EXPECT_EQ(frame("setting_tag_window"), 1);

  press("answer_menu_mc.unit2");
  EXPECT_THAT(pending(), IsEmpty());
  EXPECT_EQ(frame("btn_tag_delete_mc"), 1);
  pick("btn_tag_delete_mc");
  EXPECT_EQ(slot(), "");
}

TEST_F(TagPicker, RowsBeyondAShortPageReturnNothing) {
  reply(kList, tagPage(1, 16, 2));
  // Ten pages on is held at page 2, the last one.
  pick("btn_normal_ten_next_mc");
  EXPECT_EQ(reply(kList, tagPage(17, 5, 2)), listFields(0, 2));
  EXPECT_TRUE(canPress("setting_tag_window.unit5"));
  EXPECT_FALSE(canPress("setting_tag_window.unit6"));
  pick("btn_normal_next_mc");
  EXPECT_EQ(firstRow(), "手筋17");
  EXPECT_THAT(pending(), IsEmpty());
}

TEST_F(TagPicker, AnyPagingButtonRetriesAPageThatFailed) {
  fail(kList);
  pick("btn_normal_next_mc");
  // Page 1 did not arrive, so the button asks for it again instead of moving on to page 2.
  EXPECT_EQ(reply(kList, tagPage(1, 16, 2)), listFields(0, 1));
  EXPECT_EQ(firstRow(), "手筋1");
}

TEST_F(TagPicker, ALateReplyIsFiledUnderThePageAndSortThatWereAskedFor) {
  reply(kList, tagPage(1, 16, 2));
  pick("btn_sort_moji_mc");
  // Returns to the first order, whose page is stored, before the reply for the other order
  // arrives; that reply must not replace what is shown.
  pick("btn_sort_fre_mc");
  reply(kList, tagPage(101, 16, 2));
  EXPECT_EQ(firstRow(), "手筋1");

  pick("btn_sort_moji_mc");
  EXPECT_EQ(firstRow(), "手筋101");
  pick("btn_normal_next_mc");
  pick("btn_normal_back_mc");
  reply(kList, tagPage(117, 2, 2));
  EXPECT_EQ(firstRow(), "手筋101");
  pick("btn_normal_next_mc");
  EXPECT_EQ(firstRow(), "手筋117");

  openOnSearchMenu();
  // A new login drops the stored pages but keeps the chosen order, so page 1 is fetched with sort
  // code 2.
  EXPECT_EQ(sent(kList), listFields(2, 1));
  EXPECT_EQ(frame("btn_sort_moji_mc"), 2);
}

TEST_F(TagPicker, ANameSearchLastsUntilTheNextOpening) {
  reply(kList, tagPage(1, 16, 1));
  pick("btn_search_tag_mc");
  EXPECT_THAT(pending(), IsEmpty());

  type("tagInputTxt", "無い&名");
  pick("btn_search_tag_mc");
  EXPECT_EQ(reply(kList, tagPage(1, 0, 0)), listFields(0, 1, "無い&名"));
  shot("tag-picker-empty");
  type("tagInputTxt", "手");
  pick("btn_search_tag_mc");
  reply(kList, tagPage(1, 16, 2));
  pick("btn_normal_next_mc");
  EXPECT_EQ(reply(kList, tagPage(17, 1, 2)), listFields(0, 2, "手"));

  pick("BtnCloseMc");
  press("answer_menu_mc.unit2");
  // Closing ends the name search, so the filter is empty again and the full list is fetched.
  EXPECT_EQ(sent(kList), listFields(0, 1));
}

TEST_F(TagPicker, AChoiceIsNotTakenOnceTheCallerIsHidden) {
  reply(kList, tagPage(1, 3, 1));
  press("icon_answer_mc");
  pick("unit1");
  EXPECT_EQ(frame("setting_tag_window"), 2);
  EXPECT_EQ(slot(), "");
}

struct WorkTags : AppTest {
  /// Slot 1 holds the author's tag, slot 2 a reader's.
  static FormVars detail(bool own) {
    FormVars reply{{"workid", 18}, {"auflg", own}};
    reply.setRow(1, {{"tag_id", 7}, {"tag_name", percentEncode("頭金")}, {"lock_flg", 1}});
    reply.setRow(2, {{"tag_id", 8}, {"tag_name", percentEncode("捨て駒")}, {"lock_flg", 0}});
    return reply;
  }
  static FormVars saveFields(int workId, const FormVars& tags) {
    FormVars fields{{"work_id", workId}};
    // An empty slot is posted as 0, so the ten are filled first and the tags in use are laid over
    // them.
    for (int slot = 1; slot <= 10; ++slot) fields.set("tag" + std::to_string(slot), 0);
    fields.merge(tags);
    return withSession(fields);
  }
  void open(int level, bool own = false) {
    startLoggedIn(level);
    root().displayWorkDetail(18);
    reply("works/getWorkDetail//18", detail(own));
    press("btn_tag_mc");
  }
  void use(const std::string& control) { press("detail_tag_window_mc." + control); }
  void choose(const std::string& slot) {
    use(slot);
    // The picker sends no request when it has its list stored, so there may be nothing to answer.
    if (!pending().empty()) reply(kList, tagPage(21, 12, 1));
    press("setting_tag_window.unit1");
  }
  int saveFrame() { return frame("detail_tag_window_mc.btn_save_mc"); }
};

TEST_F(WorkTags, OnlyTheAuthorOpensALockedSlotAndNobodyBelowLevelThreeAny) {
  // Slot 1 is locked and needs the author, slot 2 is free to a reader at level 3, and level 2 does
  // not open even the empty slot 3.
  const struct {
    int level;
    bool own;
    const char* slot;
    bool opens;
  } cases[] = {
      {3, false, "unit1", false}, {3, false, "unit2", true}, {3, true, "unit1", true}, {2, false, "unit3", false}};
  for (const auto& [level, own, slot, opens] : cases) {
    open(level, own);
    use(slot);
    EXPECT_EQ(frame("setting_tag_window") == 2, opens) << level << own << slot;
    EXPECT_EQ(frame("tag_description_mc"), level < 3 ? 2 : 1);
  }
  shot("work-tags-low-level");
}

TEST_F(WorkTags, ChangesStayMarkedUntilTheServerHasSavedThem) {
  open(3, true);
  choose("unit10");
  EXPECT_EQ(frame("detail_tag_window_mc.unit10.lock_mc"), 2);
  use("unit1");
  press("btn_tag_delete_mc");
  press("interstitial_mc.Button");
  use("BtnCloseMc");
  press("btn_tag_mc");
  EXPECT_EQ(saveFrame(), 2);
  shot("work-tags");

  // Both count as failures: a res of 1 does not mean saved when an error comes with it.
  for (const FormVars& failure : {FormVars{{"res", 0}}, FormVars{{"res", 1}, {"error", 2}}}) {
    use("btn_save_mc");
    reply("tags/settingTag/", failure);
    EXPECT_EQ(std::pair(saveFrame(), frame("effect_mc")), std::pair(2, 1));
  }
  use("btn_save_mc");
  EXPECT_EQ(saveFrame(), 1);
  // Long enough for the app to give up waiting and mark the changes again. The late reply still
  // counts as a save.
  frames(342);
  EXPECT_EQ(saveFrame(), 2);
  // Slot 1 was cleared and goes out as 0, slot 2 is untouched, and slot 10 holds 21, the first row
  // that choose() serves.
  EXPECT_EQ(reply("tags/settingTag/", {{"res", 1}}), saveFields(18, {{"tag2", 8}, {"tag10", 21}}));
  EXPECT_EQ(std::pair(saveFrame(), frame("effect_mc")), std::pair(1, 11));

  use("btn_save_mc");
  use("unit3");
  // Chosen while a save is out, so the reply covers the older tags and the mark must stay.
  press("setting_tag_window.unit2");
  reply("tags/settingTag/", {{"res", 1}});
  EXPECT_EQ(saveFrame(), 2);
}

TEST_F(WorkTags, TheNextWorkNeverPostsTheTagsOfTheLast) {
  open(3);
  choose("unit3");
  root().displayWorkDetail(19);
  press("btn_tag_mc");
  // The detail of work 19 has not arrived, so the slots are blank and a save must not go out, or
  // the tags of work 18 could be posted under 19.
  EXPECT_EQ(text("detail_tag_window_mc.unit1.nameTxt"), "");
  EXPECT_EQ(saveFrame(), 1);
  use("unit1");
  use("btn_save_mc");
  EXPECT_THAT(pending(), testing::ElementsAre("works/getWorkDetail//19"));

  reply("works/getWorkDetail//19", {{"workid", 19}, {"tag_id5", 9}, {"tag_name5", "x"}});
  use("btn_save_mc");
  EXPECT_EQ(sent("tags/settingTag/"), saveFields(19, {{"tag5", 9}}));
}

TEST_F(WorkTags, ARegisteredTagGoesToTheSlotThatAskedForIt) {
  // The plus sign is encoded, since a bare one would be read as a space in form data.
  const FormVars registered{{"re_error", 0}, {"id", 40}, {"name", percentEncode("歩+香")}};
  open(3);
  use("unit4");
  reply(kList, tagPage(1, 16, 3));
  press("btn_create_tag_mc");
  EXPECT_THAT(pending(), IsEmpty());
  type("tagInputTxt", "歩+香");
  shot("tag-picker");
  press("btn_create_tag_mc");
  EXPECT_EQ(reply(kRegister, {{"re_error", 1}}), withSession({{"tag_name", percentEncode("歩+香")}}));
  EXPECT_EQ(frame("effect_mc"), 22);
  press("btn_create_tag_mc");
  reply(kRegister, registered);
  EXPECT_EQ(text("detail_tag_window_mc.unit4.nameTxt"), "歩+香");
  EXPECT_EQ(frame("detail_tag_window_mc.unit4.lock_mc"), 1);

  use("unit5");
  // Registering a tag made the stored list out of date, so opening the picker fetches it again.
  reply(kList, tagPage(1, 16, 3));
  type("tagInputTxt", "歩+香");
  press("btn_create_tag_mc");
  press("setting_tag_window.BtnCloseMc");
  use("unit6");
  // The picker now serves slot 6, but this reply answers the request made for slot 5, so slot 6
  // must stay empty.
  reply(kRegister, registered);
  EXPECT_EQ(text("detail_tag_window_mc.unit6.nameTxt"), "");
}

}  // namespace
}  // namespace solvane

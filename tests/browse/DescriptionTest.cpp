/*
 * Covers the description panel of a work: its author and admin texts, the good and request marks,
 * and the editor for the author. Opening a work takes two steps, the call that asks for the detail
 * and the reply built from defaults plus the changes of a test. Marks and saves then go out as
 * requests of their own, and several tests let their replies fail or come late, after another work
 * was opened.
 */
#include <gmock/gmock.h>

#include <array>

#include "harness/AppTest.h"
#include "shell/Solvane.h"
#include "util/Text.h"

namespace solvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto kGood = "workGoods/good//";
constexpr auto kSave = "workStatuses/saveDescription//18";
constexpr auto kShownText = "description_mc.descriptionTxt";
constexpr auto kTypedText = "description_edit_mc.descriptionTxt";

struct Description : AppTest {
  void SetUp() override { startLoggedIn(); }
  void open(const FormVars& changes = {}, int workId = 18) {
    FormVars detail{
        {"desau", percentEncode("初手がねらい")}, {"desad", percentEncode("好作")}, {"gcnt", 4}, {"rcnt", 1}};
    detail.set("workid", workId);
    // Merged last so that the changes win over the defaults, such as an empty desau over the usual
    // text.
    detail.merge(changes);
    root().displayWorkDetail(workId);
    reply("works/getWorkDetail//*", detail);
    press("btn_descrption_mc");
  }
  void reopen() {
    press("description_mc.BtnBackMc3");
    press("btn_descrption_mc");
  }
  /// Of the good, request and edit tabs.
  std::array<int, 3> tabFrames() {
    // For the good and request tabs, 1 can be pressed, 2 is already given and 3 is not on offer;
    // for the edit tab, 1 is open to the user and 2 is not.
    return {frame("tab_description_good_mc"), frame("tab_description_request_mc"), frame("tab_description_edit_mc")};
  }
  void save() { press("description_edit_mc.BtnCreateSaveMc"); }
  /// Votes for the description, then opens the work again as its author and saves a new one, both replies still out.
  void voteThenSaveAsTheAuthor() {
    open();
    press("tab_description_good_mc");
    open({{"auflg", 1}});
    press("tab_description_edit_mc");
    type(kTypedText, "書き直し");
    save();
  }
};

TEST_F(Description, TheTabsOfferWhatTheReaderMayDo) {
  // The good tab goes with the author's text: it reads 3 on the admin tab and where desau is
  // empty, unless gflg says that the mark is already given. With auflg the user is the author, who
  // gets the edit tab beside the author's text but can give neither mark.
  const struct {
    FormVars detail;
    std::array<int, 3> onAuthorTab, onAdminTab;
  } cases[] = {
      {{}, {1, 1, 2}, {3, 1, 2}},
      {{{"auflg", 1}}, {3, 3, 1}, {3, 3, 2}},
      {{{"auflg", 1}, {"gflg", 1}, {"rflg", 1}}, {2, 2, 1}, {2, 2, 2}},
      {{{"desau", ""}}, {3, 1, 2}, {3, 1, 2}},
  };
  for (const auto& [detail, onAuthorTab, onAdminTab] : cases) {
    open(detail);
    EXPECT_EQ(tabFrames(), onAuthorTab) << detail.encode();
    press("tab_description_admin_mc");
    EXPECT_EQ(tabFrames(), onAdminTab) << detail.encode();
    EXPECT_EQ(text(kShownText), "好作");
  }
  press("tab_description_author_mc");
  press("tab_description_good_mc");
  press("tab_description_edit_mc");
  EXPECT_THAT(pending(), IsEmpty());
  EXPECT_EQ(frame("description_edit_mc"), 1);
  shot("description-empty");
}

TEST_F(Description, AGoodAndARequestCountOnceAndOutlastThePanel) {
  std::string longText;
  for (int line = 0; line < 12; ++line) longText += "初手の銀捨てがねらいです。同玉と取らせて、頭金までの詰み。\r";
  open({{"desau", percentEncode(longText)}});
  press("tab_description_good_mc");
  reply(kGood, {{"r", 0}});
  EXPECT_EQ(frame("description_mc.effect_error_mc"), 2);
  press("tab_description_good_mc");
  // A second press while the first is out must send nothing, or a request would be left waiting
  // after the single reply below.
  press("tab_description_good_mc");
  EXPECT_EQ(reply(kGood, {{"r", 1}}), withSession({{"work_id", 18}}));
  press("tab_description_good_mc");
  EXPECT_THAT(pending(), IsEmpty());
  frames(40);
  shot("description");

  press("tab_description_request_mc");
  reply("workGoods/request//", {{"r", 1}});
  reopen();
  EXPECT_THAT(tabFrames(), ElementsAre(2, 2, 2));
  EXPECT_EQ(text("goodCountTxt") + "," + text("requestCountTxt"), "5,2");
}

TEST_F(Description, LateRepliesLeaveTheNextWorkAlone) {
  voteThenSaveAsTheAuthor();

  open({}, 19);
  reply(kGood, {{"r", 1}});
  reply(kSave, {{"r", 1}});
  // The loop's step calls reopen(), so the panel is read once as it stands and once after it was
  // closed and opened.
  for (int opening = 0; opening < 2; ++opening, reopen()) {
    EXPECT_EQ(text("goodCountTxt"), "4");
    EXPECT_EQ(text(kShownText), "初手がねらい");
  }
}

TEST_F(Description, ASaveThatFailsAfterAnotherReplySaysSoAndCanBeSentAgain) {
  voteThenSaveAsTheAuthor();
  // The good's reply stops the counter that the save would have timed out on.
  reply(kGood, {{"r", 1}});
  fail(kSave);
  EXPECT_EQ(std::pair(frame("effect_save_mc"), frame("effect_unsave_mc") > 1), std::pair(1, true));
  EXPECT_EQ(frame("description_edit_mc"), 2) << "the text stays, to be sent again";
  save();
  EXPECT_EQ(reply(kSave, {{"r", 1}}), withSession({{"work_id", 18}, {"description", "書き直し"}}));
  EXPECT_EQ(text(kShownText), "書き直し");
}

TEST_F(Description, TheAuthorRewritesIt) {
  const std::string typed = "歩&香で\r100%";
  open({{"auflg", 1}});
  press("tab_description_edit_mc");
  shot("description-editor");
  save();
  // An unchanged text is not sent, and the save closes the editor, which is why the edit tab is
  // pressed again.
  EXPECT_THAT(pending(), IsEmpty());

  press("tab_description_edit_mc");
  type(kTypedText, typed);
  save();
  reply(kSave, {{"r", 0}});
  // With r at 0 the editor closes and the old text stays. The error reply further down instead
  // leaves the typed text in place, so that save() can send it again.
  EXPECT_EQ(frame("description_edit_mc"), 1);
  EXPECT_EQ(text(kShownText), "初手がねらい");

  press("tab_description_edit_mc");
  type(kTypedText, typed);
  save();
  reply(kSave, {{"error", 2}});
  save();
  EXPECT_EQ(reply(kSave, {{"r", 1}}), withSession({{"work_id", 18}, {"description", typed}}));
  EXPECT_EQ(std::pair(frame("effect_save_mc"), frame("effect_unsave_mc")), std::pair(2, 1));
  frames(6);
  shot("description-saved");
  EXPECT_EQ(text(kShownText), typed);
  reopen();
  EXPECT_EQ(text(kShownText), typed);
}

}  // namespace
}  // namespace solvane

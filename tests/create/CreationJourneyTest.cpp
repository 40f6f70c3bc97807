/*
 * Plays whole journeys of a creator against a running server: place the pieces, register the
 * solution, buy checks, send the work in and read the verdict. The helpers of the fixture form a
 * chain in which each starts on the screen where the one before it ended, mostly the detail of the
 * newest creation. compose() has to come before registerSolution(), and that before
 * commentAndSend(). Results are checked both in the app and at the server, since either could be
 * wrong alone.
 */
#include <gmock/gmock.h>

#include "Composing.h"
#include "harness/JourneyTest.h"
#include "harness/Solving.h"
#include "shell/Solvane.h"

namespace solvane {
namespace {

using testing::HasSubstr;

constexpr int kSentEffect = 13;
constexpr int kFailureEffect = 10;

// piece is the number of the kca clip: 1 a pawn, 23 a knight, 31 and 32 golds, 35 a rook, 39 a
// king. A piece put on a square starts as the defender's, which is why attacker needs extra taps,
// while one in the hand is the attacker's without the flag.
struct Placement {
  int piece;
  int file;
  int rank;  ///< 10 is the attacker's hand
  bool attacker = false;
};

// A move in line is five digits: the square it leaves, the square it reaches and a last digit that
// registerSolution() does not read. A leading 0 means a drop, and the next digit is then the kind
// of piece: 05430 drops a gold on 43, 42410 moves the king from 42 to 41.
struct Composition {
  std::vector<Placement> placements;
  std::vector<std::string> line;
};

/// Mate in three with two golds, before a king on that file.
Composition twoGolds(int file) {
  const std::string f = std::to_string(file);
  return {{{39, file, 2}, {1, file, 4, true}, {31, 9, 10}, {32, 9, 10}},
          {"05" + f + "30", f + "2" + f + "10", "05" + f + "20"}};
}

class CreationJourneyTest : public JourneyTest {
 protected:
  void hit(const std::string& path) { press("create_mc." + path); }
  int frameOf(const std::string& path) { return frame("create_mc." + path); }
  std::string textOf(const std::string& path) { return text("create_mc." + path); }

  void enter() {
    startAs(creator);
    press("top_menu_5");
    // The tutorial shows only for an empty list, so it is closed if it is there. Left open, it
    // would lie over the list.
    if (canPress("create_tutorial_mc.BtnCloseMc")) hit("create_tutorial_mc.BtnCloseMc");
  }

  /// Ends on the new creation's detail.
  void compose(const Composition& work) {
    hit("btn_new_create_mc");
    for (const auto& [piece, file, rank, attacker] : work.placements) {
      hit("kca" + std::to_string(piece));
      tap(editorSquare(file, rank));
      if (!attacker) continue;
      // A second tap on the placed piece opens the chooser. The point 30 below its top edge falls
      // in the first row, attacker and unpromoted.
      tap(editorSquare(file, rank));
      tap(driver().find("koma_roll_select_mc").drawnBounds().origin() + Point{36, 30});
    }
    hit("btn_create_save_mc");
    // Saving returns to the list, where the newest creation has the first row, however many came
    // before.
    hit("unit1");
  }

  // Leaves the solution board ready for taps: the tutorial over it is paged through until its clip
  // is back on frame 1, and is skipped if it never opened.
  void openSolution() {
    hit("btn_create_progress");
    while (frameOf("sakui_mc.tutorial_mc") != 1) hit("sakui_mc.tutorial_mc.BtnOkMc");
  }

  /// Asks the server to check every row of the solution's check list.
  void runCheckList() {
    openSolution();
    hit("btn_sakui_setting_mc");
    hit("BtnSakuiChecklistMc");
    hit("btn_tumecheck_mc");
  }

  /// The solution's board lies where the editor's does.
  void registerSolution(const Composition& work) {
    openSolution();
    for (const std::string& move : work.line) {
      const auto digit = [&move](int index) { return move[index] - '0'; };
      // A drop starts with a tap on the hand, where the kind serves as the file. Kind 6, the rook,
      // is the exception and lies at file 7, so 06910 taps (7, 10) and then (9, 1).
      tap(digit(0) == 0 ? editorSquare(digit(1) == 6 ? 7 : digit(1), 10) : editorSquare(digit(0), digit(1)));
      tap(editorSquare(digit(2), digit(3)));
    }
    hit("btn_sakui_setting_mc");
    hit("BtnSakuiFinishMc");
    // The question comes up for some lines only. Answering with BtnNoMc still registers the
    // solution, as the check below demands, so that works with a wrong line can be sent in too.
    if (frameOf("confirm_not_checkmate_mc") == 2) hit("confirm_not_checkmate_mc.BtnNoMc");
    EXPECT_EQ(frameOf("btn_create_progress"), 2);
  }

  // Opens the check panel and closes it again, since the same button does both; a caller must come
  // with the panel closed. The text is read before the dialog goes.
  std::string buy(const std::string& check) {
    hit("btn_create_check_mc");
    hit(check);
    hit("alert_any_check_mc.yes");
    const std::string result = textOf("alert_any_check_mc.resultTxt");
    hit("alert_any_check_mc.BtnCloseMc");
    hit("btn_create_check_mc");
    return result;
  }

  /// Ends on the detail again, with the review's verdict.
  void commentAndSend() {
    hit("btn_create_comment_mc");
    type("create_mc.commentTxt", "初めての作品です");
    hit("BtnCreateCommentMc");
    hit("btn_create_send_mc");
    hit("create_title_edit_mc.yes");
    EXPECT_EQ(frame("effect_mc"), kSentEffect);
    hit("create_list_back_mc");
    // The list would show its held row with the old status, so it is loaded again before the
    // detail is opened.
    hit("btn_reload_create_mc");
    hit("unit1");
  }

  std::string readMessage() {
    hit("btn_create_message_mc");
    frames(40);
    // The id in the name keeps the pictures of several works in one test apart.
    shot("journey-create-message-" + textOf("idTxt"));
    const std::string message = textOf("create_title_edit_mc.messageTxt");
    hit("btn_create_message_mc");
    return message;
  }

  // Set up after the base class, whose server it needs. coins() gives the balance of the moment,
  // so it can be compared before and after a purchase.
  const server::Player creator = server.registered("はなこ", "secret", 7);
};

TEST_F(CreationJourneyTest, AWorkGoesFromAnEmptyBoardToAnotherPlayer) {
  const int coins = creator.coins();
  enter();
  root().configDesignCode = 2;
  compose(twoGolds(4));
  registerSolution(twoGolds(4));

  runCheckList();
  frames(40);
  shot("journey-create-run");
  EXPECT_THAT(textOf("checkListTxt"), testing::AllOf(HasSubstr("詰みあり"), HasSubstr("不詰")));
  hit("sakui_setting_mc.BtnBackMc3");
  hit("BtnSakuiPlainBackMc");

  EXPECT_THAT(buy("btn_create_tumicheck"), HasSubstr("3手で詰みます"));
  EXPECT_THAT(buy("btn_create_samecheck"), HasSubstr("見つかりませんでした"));
  // The server's balance and the app's own record are compared separately, so a price taken on one
  // side alone is noticed.
  EXPECT_EQ(creator.coins(), coins - 25);
  EXPECT_EQ(root().userRecord().number("tc"), coins - 25);

  hit("btn_create_title_edit_mc");
  // The ampersand, the percent sign and the space mean something in encoded form data. The title
  // must come through unchanged, up to the other player's list at the end.
  type("create_mc.create_title_edit_mc.nameTxt", "金&金 100%");
  hit("BtnCreateTitleMc");
  commentAndSend();
  EXPECT_THAT(readMessage(), HasSubstr("入選"));
  // An accepted work stands at status 3, and this press takes it on to 4. From then on the send
  // button opens the text and tags that go before the work.
  hit("create_detail_status_mc");
  EXPECT_EQ(frameOf("create_detail_status_mc"), 4);

  hit("btn_create_send_mc");
  type("create_mc.preDescriptionTxt", "玉は下段へ。\r成功率 100%");
  hit("btn_tag");
  hit("create_title_edit_mc.unit1");
  type("setting_tag_window.tagInputTxt", "二枚金");
  press("setting_tag_window.btn_create_tag_mc");
  // The first press saves the tags of the open tab and turns to the description, which is still
  // unsaved; the second press saves that.
  hit("BtnPreDescriptionMc");
  hit("BtnPreDescriptionMc");
  hit("create_list_back_mc");
  hit("btn_intro_create_mc");
  type("create_mc.authorCommentTxt", "はじめまして");
  hit("author_intro_mc.BtnSaveMc");

  // After a restart and a new login, everything read below has to come from what the server
  // stored.
  server.restart();
  enter();
  hit("btn_intro_create_mc");
  EXPECT_EQ(textOf("authorCommentTxt"), "はじめまして");
  hit("author_intro_mc.BtnCloseMc");
  hit("unit1");
  hit("btn_create_send_mc");
  EXPECT_EQ(textOf("preDescriptionTxt"), "玉は下段へ。\r成功率 100%");
  hit("btn_tag");
  EXPECT_EQ(textOf("create_title_edit_mc.unit1.nameTxt"), "二枚金");

  startAs(server.guest(7));
  press("top_menu_6");
  press("worklist_mc.page_mc");
  // The list has seven rows a page and the new work comes last. With 9 samples, for example, 9 % 7
  // + 1 makes it row 3 of the last page.
  const std::string lastRow = "worklist_mc.unit" + std::to_string(server::sampleWorks().size() % 7 + 1);
  EXPECT_EQ(text(lastRow + ".titleTxt"), "金&金 100%");
  press(lastRow);
  tapLine(*this, "05430_42410_05420");
  frames(60);
  EXPECT_EQ(text("collect_mc.clearRankTxt"), "1");
}

TEST_F(CreationJourneyTest, TheReviewGivesItsReasonForAWorkThatItSendsBack) {
  struct Case {
    Composition work;
    const char* verdict;
    int status;
  };
  // The order counts: the second work is the mirror image of the first (file 10 - 4 = 6), so it is
  // a duplicate only once that one has been accepted. The fourth adds a knight on 65 to the two
  // golds, which allows another mate. Status 3 is accepted, 1 is sent back.
  const Case cases[]{
      {twoGolds(4), "入選", 3},
      {twoGolds(6), "同一作", 1},
      {{{{31, 9, 10}}, {"05520"}}, "詰みません", 1},
      {{{{39, 5, 2}, {1, 5, 4, true}, {23, 6, 5, true}, {31, 9, 10}, {32, 9, 10}}, {"05530", "52510", "05520"}},
       "余詰",
       1},
      // Only futile interpositions remain after the rook's check.
      {{{{39, 1, 1}, {1, 1, 2}, {2, 2, 2}, {23, 3, 3, true}, {35, 9, 10}}, {"06910"}}, "入選", 3},
  };
  enter();
  for (const auto& [work, verdict, status] : cases) {
    SCOPED_TRACE(verdict);
    compose(work);
    registerSolution(work);
    commentAndSend();
    EXPECT_THAT(readMessage(), HasSubstr(verdict));
    EXPECT_EQ(frameOf("create_detail_status_mc"), status);
    hit("create_list_back_mc");
  }
}

TEST_F(CreationJourneyTest, ASearchThatTheServerHasNoRoomForFailsAndCostsNothing) {
  // With no room for a single search, every step that needs one must fail. The restart puts the
  // new limits to work.
  server.options().slowWork.searches = {.perAccount = 0, .inAll = 0};
  server.restart();
  const int coins = creator.coins();
  enter();
  compose(twoGolds(4));
  registerSolution(twoGolds(4));

  runCheckList();
  EXPECT_THAT(textOf("checkListTxt"), testing::Not(testing::AnyOf(HasSubstr("詰みあり"), HasSubstr("不詰"))));
  hit("sakui_setting_mc.BtnBackMc3");
  hit("BtnSakuiPlainBackMc");

  hit("btn_create_check_mc");
  hit("btn_create_tumicheck");
  hit("alert_any_check_mc.yes");
  EXPECT_EQ(frame("effect_mc"), kFailureEffect);
  // The dialog is back on frame 1, so the failure does not leave it waiting for a result.
  EXPECT_EQ(frameOf("alert_any_check_mc"), 1);
  hit("btn_create_check_mc");

  hit("btn_create_comment_mc");
  type("create_mc.commentTxt", "初めての作品です");
  hit("BtnCreateCommentMc");
  hit("btn_create_send_mc");
  hit("create_title_edit_mc.yes");
  // Sending a work in needs a search as well and fails in the same way.
  EXPECT_EQ(frame("effect_mc"), kFailureEffect);

  EXPECT_EQ(creator.coins(), coins);
  EXPECT_EQ(root().userRecord().number("tc"), coins);
  // Asks the server directly, past anything the app holds. The work must still be unsent (okflg 0)
  // and its mate check not marked as done.
  const FormVars creation = creator.post("creates/getCreateWorkList/1").row(1);
  EXPECT_EQ(creation.get("okflg"), "0");
  EXPECT_EQ(creation.get("tumecheck"), "0");
}

}  // namespace
}  // namespace solvane

/*
 * Plays whole sessions against a test server that really answers, so app and server have to agree
 * on ranks, coins, levels and marks. A test signs in as a guest, presses its way to a work, solves
 * it, and compares the screens with the server's own record of the player. Replies can be dropped
 * on their way back, to see what the app does when only the server knows of a solve.
 */
#include <gmock/gmock.h>

#include "browse/list/WorklistMc.h"
#include "core/Rules.h"
#include "harness/JourneyTest.h"
#include "harness/Solving.h"
#include "shell/Solvane.h"
#include "solving/board/ShogibanMc.h"

namespace solvane {
namespace {

class SolvingJourneyTest : public JourneyTest {
 protected:
  SolvingJourneyTest() : JourneyTest(server::TestServer::kStarterWorks) {}

  void afterInput() override {
    // The report reaches the server, and its reply is lost on the way back.
    if (losesReplies) {
      // Only the completion is replaced, so the request itself still goes to the server. This has
      // to come before the base class deals with the requests; afterwards the app would already
      // have its reply.
      for (FakeHttp::Exchange& exchange : http.out) exchange.completion = [](std::optional<std::string>) {};
    }
    JourneyTest::afterInput();
  }

  bool losesReplies = false;
};

TEST_F(SolvingJourneyTest, ANewcomerSolvesRatesAndLevelsUp) {
  const server::Player player = server.guest();
  startAs(player);
  press("top_menu_1");
  const int firstWork = root().shogiban_mc.workId;
  // Plays a known wrong line first, to show that a mistake and a retry do not spoil the solve that
  // follows.
  tapLine(*this, root().shogiban_mc.missAnswerCsv[1]);
  frames(10);
  shot("journey-wrong");
  press("un_collect_des_mc.BtnRetryMc");
  solveByTaps(*this);
  frames(30);
  EXPECT_EQ(text("collect_mc.clearRankTxt"), "1");
  shot("journey-result");

  press("collect_mc.star4");
  type("collect_mc.commentTxt", "好形 100%");
  press("collect_mc.btn_send_mc");
  EXPECT_EQ(frame("collect_mc.btn_send_mc"), 2);
  // Asks the server directly instead of reading the screen. One rating of 4 gives an average of
  // 4.0.
  const FormVars detail = player.post("works/getWorkDetail//" + std::to_string(firstWork), {{"work_id", firstWork}});
  EXPECT_EQ(detail.get("estimate"), "4.0");

  press("LogoMc");
  press("top_menu_1");
  // The solved work is not offered a second time.
  EXPECT_NE(root().shogiban_mc.workId, firstWork);
  solveByTaps(*this);
  EXPECT_EQ(frame("levelUpMc"), 2);
  EXPECT_EQ(root().userLevel(), 2);
}

TEST_F(SolvingJourneyTest, TheCoinsOfFirstSolvesShowWithoutGoingHome) {
  startAs(server.guest());
  press("top_menu_6");
  // Two different works, so both count as first solves and earn their coins.
  for (const char* row : {"worklist_mc.unit1", "worklist_mc.unit2"}) {
    press(row);
    solveByTaps(*this);
    frames(30);
    press("root_back_btn_mc.BtnBacklistMc");
  }
  press("icon_setting_mc");
  frames(1);
  EXPECT_EQ(text("setting_menu_mc.coinTxt"),
            std::to_string(server::rules::kStartingCoins + 2 * server::rules::kFirstSolveCoins));
}

TEST_F(SolvingJourneyTest, AWorkFromTheListIsMarkedThereAndItsDetailWaitsForTheReport) {
  startAs(server.guest());
  press("top_menu_6");
  press("worklist_mc.unit2");
  const std::string title = text("work_title_bar_mc.titleTxt");
  losesReplies = true;
  solveByTaps(*this);
  // Long enough for the app to give up on the report, which puts up the offer to send it again.
  frames(341);
  // The mark in the list does not wait for the reply, but the detail page does: the panel stays
  // until the report gets through.
  EXPECT_EQ(root().worklist_mc.workData.row(1, 2)->ansflg, "1");
  press("collect_mc.BtnWorkDetailMc");
  ASSERT_TRUE(isOnStage("collect_mc"));

  losesReplies = false;
  press("levelUpMc");
  press("collect_mc.BtnWorkDetailMc");
  EXPECT_FALSE(isOnStage("collect_mc"));
  EXPECT_EQ(text("workdetail_mc.titleTxt"), title);
}

TEST_F(SolvingJourneyTest, AWorkFromTheHomeScreenIsMarkedInAListThatWasSeenBefore) {
  startAs(server.guest());
  press("top_menu_6");
  press("LogoMc");
  press("top_menu_1");
  solveByTaps(*this);
  press("root_back_btn_mc.BtnBacklistMc");
  // The list was loaded before the solve, so the mark has to be set in the rows already held, and
  // only on the work that was solved.
  EXPECT_EQ(root().worklist_mc.workData.row(1, 1)->ansflg, "1");
  EXPECT_NE(root().worklist_mc.workData.row(1, 2)->ansflg, "1");
}

TEST_F(SolvingJourneyTest, TheLightDialogOffersWhatTheServerSells) {
  const server::Player player = server.guest(4);
  const int coins = player.coins();
  startAs(player);
  press("top_menu_1");
  press("BtnUnderLightMc");
  // The offer has to be read before the purchase. What the server then takes and gives shows
  // whether the price and the number in the text were right.
  const std::string offer = text("confirm_light_mc.messageTxt");
  press("confirm_light_mc.BtnYesMc");
  const int lights = root().userRecord().number("ab1").intOr(0);
  EXPECT_THAT(offer, testing::StartsWith(std::to_string(coins - player.coins()) + "コインで、ライトを" +
                                         std::to_string(lights) + "回分"));

  solveByTaps(*this);
  // The solve uses up one light and gets no time rank.
  EXPECT_EQ(text("collect_mc.timeRankTxt"), "-");
  EXPECT_EQ(root().userRecord().number("ab1"), lights - 1);
}

TEST_F(SolvingJourneyTest, ASolveWhoseReplyIsLostIsCreditedOnceAndShownAfterTheResend) {
  const server::Player player = server.guest();
  startAs(player);
  press("top_menu_1");
  losesReplies = true;
  solveByTaps(*this);
  frames(341);
  losesReplies = false;
  press("levelUpMc");

  EXPECT_EQ(text("collect_mc.clearRankTxt"), "1");
  EXPECT_EQ(text("collect_mc.extotalTxt"), player.record().get("ex"));
  // The server received the report twice, once before the loss and once on the resend, and must
  // count one solve.
  EXPECT_EQ(player.record().get("ac"), "1");
  EXPECT_EQ(root().userRecord().get("ac"), "1");
}

}  // namespace
}  // namespace solvane

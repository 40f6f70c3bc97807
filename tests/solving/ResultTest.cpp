/*
 * Solves a work, then answers the report of that solve in many ways and checks the result panel,
 * the celebrations, the user's record and the offer to send again. The solve leaves the report
 * pending, so a test chooses whether the reply comes before the panel, after it, during the next
 * work or not at all. Time passes only as frames are stepped, which lets the tests check the exact
 * frame on which something appears or gives up.
 */
#include <gmock/gmock.h>

#include "harness/Cover.h"
#include "shell/common/EffectMc.h"
#include "solving/BoardTest.h"
#include "solving/board/SolvingLayout.h"
#include "solving/result/CollectMc.h"
#include "util/Text.h"

namespace solvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ResultTest : public BoardTest {
 protected:
  static constexpr auto kRating = "answerMgrs/sendEstimateInfo/";
  /// The panel's 1.5 seconds.
  static constexpr int kPanelFrames = 27;

  ResultTest() { settings.postIntentUrl = "https://post.test/intent/tweet"; }

  // A plain success, in which changes replace fields of the same name. The gain and the total
  // before it come apart: ex 30 and totalex 180 make a new total of 210.
  static FormVars result(const FormVars& changes = {}) {
    FormVars vars{{"second", 24}, {"clearrank", 501}, {"timerank", 502}, {"ex", 30}, {"totalex", 180}, {"lv", 1}};
    vars.merge(changes);
    return vars;
  }

  // Returns with the report unanswered; the caller has to reply, fail it or let it time out.
  void solve() {
    open();
    solveByTaps(*this);
  }

  // The reply comes first here and the panel after it, so the figures are already known when the
  // panel appears.
  void showResult(const FormVars& changes = {}) {
    solve();
    reply(kReport, result(changes));
    frames(kPanelFrames);
  }

  std::vector<std::string> figures() {
    std::vector<std::string> texts;
    for (const std::string name : {"secondTxt", "clearRankTxt", "timeRankTxt", "experienceTxt", "extotalTxt"}) {
      texts.push_back(text("collect_mc." + name));
    }
    return texts;
  }

  /// The figures that say that they wait for the server.
  int waitingFigures() {
    int count = 0;
    // The total, extotalTxt, is left out, as it is not one of the figures that show the waiting
    // text.
    for (const std::string name : {"secondTxt", "clearRankTxt", "timeRankTxt", "experienceTxt"}) {
      if (!textBoxes(driver().find("collect_mc." + name), kWaiting).empty()) ++count;
    }
    return count;
  }
  static constexpr auto kWaiting = "集計中";

  std::string record(const char* key) { return root().userRecord().get(key); }
  // Decoded, so that a post can be compared as readable text.
  std::string lastPage() { return percentDecode(browser.opened.back()); }
};

TEST_F(ResultTest, ThePanelTellsTheResultAndCanBeSetAside) {
  login(5, {{"ac", 7}});
  solve();
  EXPECT_EQ(frame("root_back_btn_mc"), 1);
  random.value = 0.4;
  reply(kReport, result({{"clearrank", 500}, {"lvup", 1}, {"lv", 6}, {"ab1", 3}, {"last", percentEncode("速報")}}));
  replyPage(settings.DOMAIN + "advertises/display_slv_4_3", "<body bgcolor='#E6EBEE'>お知らせ</body>");
  EXPECT_EQ(frame("effect_mc"), 4);
  EXPECT_EQ(frame("effect_ranking_mc"), 2);
  EXPECT_EQ(frame("under_light_mc"), 2);
  EXPECT_EQ(text("marquee_mc.marqueeTxt"), "速報");
  // The count of solves is not in the reply: the app adds one to the 7 of the login itself. The
  // experience is 180 + 30.
  EXPECT_THAT((std::vector{record("ex"), record("lv"), record("ac"), record("ab1")}),
              ElementsAre("210", "6", "8", "3"));

  frames(8);
  shot("solved");
  // With the 8 frames above this makes 26, one short of the panel's 27. The next single frame has
  // to bring it.
  frames(kPanelFrames - 9);
  EXPECT_FALSE(isOnStage("collect_mc"));
  frames(1);
  EXPECT_EQ(root().collect_mc.x, 20);
  EXPECT_THAT(figures(), ElementsAre("24", "500", "502", "30", "210"));
  EXPECT_EQ(frame("levelUpMc"), 2);
  frames(10);
  shot("result-with-strip");

  press("collect_mc.BtnCollectChangeMc");
  EXPECT_EQ(root().collect_mc.x, 520);
  shot("result-aside");
  press("collect_mc.BtnCollectChangeMc");
  press("collect_mc.twitter_mc");
  EXPECT_THAT(lastPage(), HasSubstr("= #Solvane たろうさんが作品No18を解きました。クリアランキング：500位 "
                                    "タイムランキング：502位  +#shogi+"));
  press("collect_mc.BtnBacklistMc2");
  EXPECT_FALSE(isOnStage("collect_mc"));
}

TEST_F(ResultTest, TheFiguresWaitForTheReportOnlyWhileItIsOut) {
  solve();
  frames(kPanelFrames);
  EXPECT_EQ(waitingFigures(), 4);
  shot("result-waiting");
  reply(kReport, result());
  EXPECT_EQ(waitingFigures(), 0);

  // This time the reply is an expired session and comes before the panel, so the figures must not
  // be left waiting for a report that has ended.
  solve();
  reply(kReport, result({{"error", 1}}));
  EXPECT_EQ(waitingFigures(), 0) << "nothing more is coming";
}

TEST_F(ResultTest, NoCelebrationOfASolveCoversAControlOrTheHand) {
  login(5);
  // The reply may come before the panel or after it.
  for (const int framesBeforeReply : {1, kPanelFrames + 3}) {
    solve();
    std::vector<std::string> covered;
    // Looks after each single frame, because an effect that covers a control for just one frame
    // would slip past a check at the end.
    const auto watch = [&](int count) {
      for (int frame = 0; frame < count; ++frame) {
        frames(1);
        for (const std::string& what : controlsUnderEffects(stage())) covered.push_back(what);
      }
    };
    watch(framesBeforeReply);
    reply(kReport, result({{"lvup", 1}, {"lv", 6}, {"clearrank", 5}}));
    watch(2 * kPanelFrames);
    EXPECT_THAT(covered, IsEmpty()) << framesBeforeReply;
    // Without this the overlap check below could pass merely because the button is not shown.
    ASSERT_TRUE(isOnStage("collect_mc.btn_backlist_mc2"));
    EXPECT_FALSE(overlap(paintedBoxes(root().collect_mc.btn_backlist_mc2), {kSolvingLayout.handRow(false)}));
  }
}

TEST_F(ResultTest, ACelebrationEndsOnTheFrameThatAControlComesUnderIt) {
  login(5);
  solve();
  frames(kPanelFrames);
  // Sets the panel aside, so that the celebration starts with no control beneath it and is free to
  // play.
  press("collect_mc.btn_collect_change_mc");
  ASSERT_FALSE(canPress("collect_mc.btn_send_mc")) << "set aside to see the mate";
  reply(kReport, result({{"lvup", 1}, {"lv", 6}}));
  ASSERT_EQ(frame("effect_mc"), SolvaneConst::EFFECT_LEVELUP) << "nothing can be pressed on its way";
  frames(3);
  // Brings the panel back under the running celebration. The cover has to be gone at once,
  // although the effect reaches its idle frame only on the next one.
  press("collect_mc.btn_collect_change_mc");
  ASSERT_TRUE(canPress("collect_mc.btn_send_mc"));
  EXPECT_THAT(controlsUnderEffects(stage()), IsEmpty()) << "on the frame of the press";
  frames(1);
  EXPECT_EQ(frame("effect_mc"), EffectMc::Idle);
  press("collect_mc.btn_collect_change_mc");
  EXPECT_FALSE(isOnStage("effect_mc.effect" + std::to_string(SolvaneConst::EFFECT_LEVELUP))) << "it does not come back";
}

TEST_F(ResultTest, AResultMayLackRanks) {
  login(1, {{"ex", 55}});
  // With an empty level nothing is credited: even the ranks and the gain that the reply does carry
  // become dashes, and the total stays at 55.
  showResult({{"second", 0}, {"lv", ""}});
  EXPECT_THAT(figures(), ElementsAre("-", "-", "-", "-", "55"));
  EXPECT_FALSE(paints("- 秒") || paints("- 位")) << "a missing figure is a bare dash";
  EXPECT_EQ(frame("levelUpMc"), 3);
  EXPECT_THAT((std::vector{record("ex"), record("lv"), record("ac")}), ElementsAre("55", "1", "0"));
  shot("result-no-ranks");

  // A time of 99999 blanks both the time and its rank, while the clear rank and the gain still
  // count. The post then leaves out the ranks.
  showResult({{"second", 99999}});
  EXPECT_THAT(figures(), ElementsAre("-", "501", "-", "30", "210"));
  EXPECT_TRUE(paints("501 位"));
  EXPECT_EQ(frame("levelUpMc"), 4);
  EXPECT_EQ(record("ac"), "1");
  press("collect_mc.twitter_mc");
  EXPECT_THAT(lastPage(), HasSubstr("=(Solvane)たろうさんが作品No18を解きました。 +"));
}

TEST_F(ResultTest, AReportThatFailsInAnyWayIsSentAgainUnchangedAndCountedOnce) {
  solve();
  // Report and record are kept from before the first failure, so each round is compared with the
  // same state and a change that builds up over several rounds would show.
  const FormVars report = sent(kReport);
  const FormVars user = root().userRecord();
  const std::vector<std::function<void()>> failures{
      [&] {
        // One frame before the limit nothing is offered yet; the next frame gives the report up
        // and cancels it.
        frames(kTimeOutFrames - 1);
        EXPECT_EQ(frame("levelUpMc"), 1);
        frames(1);
        EXPECT_THAT(pending(), IsEmpty()) << "the app ends what it gives up on";
      },
      [&] {
        reply(kReport, result({{"error", 2}}));
      },
      [&] { reply(kReport, {}); },
      [&] {
        // A broken connection alone does not bring up the offer; the time limit does, so the
        // frames have to pass here too.
        fail(kReport);
        frames(kTimeOutFrames);
      },
  };
  for (const auto& failure : failures) {
    failure();
    ASSERT_EQ(frame("levelUpMc"), 7);
    EXPECT_EQ(root().userRecord(), user);
    EXPECT_EQ(frame("root_back_btn_mc"), 1);
    shot("result-failed");
    // The second press must not send a second report. The first moves the clip from 7 to 8, and a
    // single report is pending after both.
    press("levelUpMc");
    press("levelUpMc");
    EXPECT_EQ(frame("levelUpMc"), 8);
    EXPECT_THAT(pending(), ElementsAre(kReport));
    EXPECT_EQ(sent(kReport), report);
  }
  reply(kReport, result());
  // Four failures and five sendings of the report still add only one solve.
  EXPECT_EQ(record("ac"), "1");
  EXPECT_EQ(frame("levelUpMc"), 1);
  EXPECT_TRUE(canPress("root_back_btn_mc.BtnBacklistMc"));
}

TEST_F(ResultTest, TheReportsBalanceIsTakenWhenItIsANumber) {
  // Only the first balance is a usable number. Text, an empty field, no field and a negative
  // number leave the 100 from before. The later cases rely on showResult() starting from 100
  // again, or the 102 of the first would remain.
  const std::pair<FormVars, const char*> cases[] = {
      {{{"tc", 102}}, "102"}, {{{"tc", "x"}}, "100"}, {{{"tc", ""}}, "100"}, {{}, "100"}, {{{"tc", -2}}, "100"},
  };
  for (const auto& [changes, coins] : cases) {
    showResult(changes);
    EXPECT_EQ(record("tc"), coins) << changes.encode();
  }
  solve();
  reply(kReport, {{"error", 2}, {"tc", 7}});
  EXPECT_EQ(record("tc"), "100") << "a failure tells no balance";
}

TEST_F(ResultTest, ALostReportTimesOutEvenAfterAnotherReplyHasStoppedTheCounter) {
  login(4);
  solve();
  fail(kReport);
  press("BtnUnderLightMc");
  press("confirm_light_mc.BtnYesMc");
  // This reply is a refusal and belongs to the light, not to the report. It must not keep the
  // report's own time limit from running out.
  reply("abilities/exeLight/", {{"res", 0}});
  frames(kTimeOutFrames + 1);
  EXPECT_EQ(frame("levelUpMc"), 7);
}

TEST_F(ResultTest, AnExpiredSessionOnlyLogsOut) {
  solve();
  reply(kReport, result({{"error", 1}}));
  // Waits past the time limit, to see that an expired session does not also turn into an offer to
  // send the report again.
  frames(kTimeOutFrames + 1);
  EXPECT_TRUE(root().userRecord().empty());
  EXPECT_EQ(frame("levelUpMc"), 1);
  EXPECT_THAT(figures(), testing::Each(""));
  shot("result-expired");
}

TEST_F(ResultTest, AReplyThatComesDuringTheNextWorkOnlyUpdatesTheRecord) {
  solve();
  // The work on the board is unsolved, so the late reply must neither raise a panel nor change the
  // way back, which stays on frame 2.
  open();
  reply(kReport, result({{"lvup", 1}, {"lv", 2}}));
  frames(kPanelFrames);
  EXPECT_THAT((std::vector{record("ex"), record("lv"), record("ac")}), ElementsAre("210", "2", "1"));
  EXPECT_FALSE(isOnStage("collect_mc"));
  EXPECT_EQ(frame("root_back_btn_mc"), 2);
}

TEST_F(ResultTest, ARatingIsSentOnceItSucceedsAndTheNextPanelStartsClean) {
  solve();
  frames(kPanelFrames);
  // The rating cannot go out before the report is answered; the press adds no request.
  press("collect_mc.btn_send_mc");
  EXPECT_THAT(pending(), ElementsAre(kReport));
  reply(kReport, result({{"clearrank", 5}, {"timerank", 2}}));

  // The last star pressed decides, so 5 and then 4 sends an estimate of 4.
  press("collect_mc.star5");
  press("collect_mc.star4");
  press("collect_mc.check_box_mc");
  type("collect_mc.commentTxt", "初手が見えませんでした&");
  press("collect_mc.btn_send_mc");
  press("root_back_btn_mc.BtnBacklistMc");
  ASSERT_TRUE(isOnStage("collect_mc")) << "the way back waits for the rating";
  const FormVars rating = reply(kRating, {{"error", 2}});
  EXPECT_EQ(
      rating,
      withSession(
          {{"estimate", 4}, {"work_id", 18}, {"book", 1}, {"comment", percentEncode("初手が見えませんでした&")}}));
  EXPECT_EQ(frame("effect_mc"), 10);
  EXPECT_EQ(failureNotice(), "refusal");
  // A refused rating must not be mistaken for a failed report, whose offer to send again is on
  // frame 7 of this clip.
  EXPECT_EQ(frame("levelUpMc"), 1);

  // Stars, box and comment outlive the refusal, so the second request equals the first. After it
  // succeeds, a further press sends nothing.
  press("collect_mc.btn_send_mc");
  EXPECT_EQ(reply(kRating, {}), rating);
  EXPECT_EQ(frame("levelUpMc"), 6);
  press("collect_mc.btn_send_mc");
  EXPECT_TRUE(pending().empty());
  frames(30);
  shot("result-rated");

  // Nothing is filled in on this panel, so the request shows whether stars, box or comment were
  // left over from the solve before.
  showResult();
  press("collect_mc.btn_send_mc");
  EXPECT_EQ(sent(kRating), withSession({{"estimate", 0}, {"work_id", 18}, {"book", 0}, {"comment", ""}}));
  // The rating just sent is still pending when the next work is solved. Its late reply must not
  // mark the new panel as rated.
  showResult();
  reply(kRating, {});
  EXPECT_EQ(frame("collect_mc.btn_send_mc"), 1) << "that reply was to the solve before";
}

TEST_F(ResultTest, EveryHundredthSolveAsksForAReviewAndThenForAPost) {
  login();
  const auto solveNumber = [&](int count) {
    // The solve itself adds the last one, so the record is set one lower: 99 before the hundredth.
    root().userRecord().set("ac", count - 1);
    showResult();
  };
  solveNumber(99);
  EXPECT_EQ(frame("review_pop_mc"), 1);
  solveNumber(100);
  shot("review");
  goHome();
  EXPECT_EQ(frame("review_pop_mc"), 2) << "going home leaves it to its answer";
  shot("review-at-home");
  press("review_pop_mc.BtnNoMc");

  // After a refusal at 100 the request at 200 is for a review again; after that is accepted, the
  // one at 300 is for a post.
  solveNumber(200);
  EXPECT_THAT(text("reviewTxt"), HasSubstr("是非レビューをお願いします。"));
  press("review_pop_mc.BtnYesMc");
  EXPECT_EQ(lastPage(), settings.DOMAIN + "introductions/link/2/1/");

  solveNumber(300);
  EXPECT_THAT(text("reviewTxt"), HasSubstr("是非ツイートをお願いします。"));
  press("review_pop_mc.BtnYesMc");
  EXPECT_THAT(lastPage(), HasSubstr("Solvaneで詰将棋を300個解答しました!"));
}

}  // namespace
}  // namespace solvane

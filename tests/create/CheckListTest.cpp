/*
 * Drives the screen that lists the checks of a position and lets the server judge each one.
 * Opening the list sends one request for the names; a run then sends one request per check, the
 * next only after the reply to the last. name and answer play the server: they reply to the
 * request that is waiting and return what it contained. Results belong to a position and outlive
 * the list, so most tests leave, return or interrupt a run and look at what remains.
 */
#include <gmock/gmock.h>

#include "SakuiScreenTest.h"
#include "comshogi/Boards.h"
#include "stage/Picture.h"

namespace solvane {
namespace {

constexpr auto kNames = "concepts/checkList/";
constexpr auto kRow = "createChecks/yozumeCheck/";
/// Three checks, each of which can be answered: the tokin takes on 2一, and the gold on 1二 or 2二.
constexpr auto kThreeChecks = "k11 n21 p12 l22 +P31 G23";

class CheckList : public SakuiScreenTest {
 protected:
  FormVars name(const std::vector<std::string>& names = {"A", "B", "C"}) {
    FormVars vars{{"res", 1}, {"count", names.size()}};
    for (int i = 0; i < std::ssize(names); ++i) vars.setText("fugo" + std::to_string(i + 1), names[i]);
    return reply(kNames, vars);
  }
  FormVars answer(const std::vector<std::string>& values, int balance = 90) {
    FormVars vars{{"res", 1}, {"count", values.size()}, {"remaindCoin", balance}};
    for (int i = 0; i < std::ssize(values); ++i) vars.setText("check" + std::to_string(i + 1), values[i]);
    return reply(kRow, vars);
  }

  void openChecks(int balance = 100) {
    openSakui(kThreeChecks, "31210_11210_", balance);
    choose("BtnSakuiChecklistMc");
  }
  /// The text after each colon.
  std::string results() {
    // Three rows without a result give "///", so an open row still shows in the comparison.
    std::string all;
    for (const std::string& row : split(rows(), "\r")) {
      if (!row.empty()) all += row.substr(row.find(':') + 1) + "/";
    }
    return all;
  }

  std::string rows() { return textOf("sakui_mc.checkListTxt"); }
  // State 1 offers a run, 2 refuses one, and 3 offers to go on with rows that have no result yet.
  int runButton() { return state("btn_tumecheck_mc"); }
  void run() { push("btn_tumecheck_mc"); }
  void reload() {
    push("BtnCheckReloadMc");
    shot("sakui-reload");
    push("confirm_check_reloard_mc.BtnYesMc");
  }
};

TEST_F(CheckList, NamesAreFetchedOnceAndResultsAreKept) {
  openChecks();
  EXPECT_EQ(runButton(), 2);
  const FormVars asked = name({"▲２一と", "▲１二金右不成", ""});
  EXPECT_EQ(asked.get("csv"), server::problem(kThreeChecks));
  EXPECT_THAT(split(asked.get("xyxyns"), "@"), testing::UnorderedElementsAre("31210", "23120", "23220"));
  EXPECT_EQ(rows(), "【▲２一と】　　:\r【▲１二金右不成】:\r【】:\r");
  EXPECT_EQ(runButton(), 1);

  run();
  // The second press comes while the first request is out and must not start another run.
  run();
  const Ban checked = boardOfCsv(asked.get("csv")).after("31210");
  // The check is played first and then each reply of the king, here only 11210, and the server is
  // asked about the positions that follow. A single "0" among the answers makes the row 不詰.
  EXPECT_EQ(
      answer({"あり", "0", "あり"}),
      withSession(
          {{"csv", checked.csv}, {"xyxyns", "11210@"}, {"csvs", checked.after("11210").csv + "@"}, {"first_flg", 1}}));
  // Of two lengths the longer stands, since the defender picks the reply: 3手 and 5手@ give 5手@.
  // Only the first request of a run carries first_flg 1.
  EXPECT_EQ(answer({"3手", "5手@"}).get("first_flg"), "0");
  frames(3);
  shot("sakui-run");
  answer({""}, 85);
  EXPECT_EQ(results(), "不詰/5手@/不詰/");
  EXPECT_EQ(coins(), "85");
  EXPECT_EQ(runButton(), 2);

  openChecks();
  EXPECT_EQ(results(), "不詰/5手@/不詰/");
  push("btn_sakui_setting_mc");
  push("btn_sakui_setting_mc");
  EXPECT_EQ(state("sakui_setting_mc"), 3);
  push("sakui_setting_mc.BtnCloseMc");
  EXPECT_EQ(state("sakui_setting_mc"), 2);
  EXPECT_TRUE(pending().empty());
}

TEST_F(CheckList, AFailedRowIsRetriedAloneAndARunNeedsTenCoins) {
  openChecks();
  name();
  run();
  answer({"0"});
  // The error leaves row 2 open and the run goes on to row 3. The next run then sends just one
  // request.
  reply(kRow, {{"error", 2}, {"remaindCoin", 0}});
  answer({"あり"}, 10);
  EXPECT_EQ(results(), "不詰//あり/");
  EXPECT_EQ(runButton(), 3);

  run();
  reply(kRow, {{"res", 0}});
  EXPECT_TRUE(pending().empty());
  EXPECT_EQ(results(), "不詰//あり/");

  openChecks(9);
  EXPECT_EQ(runButton(), 2);
  run();
  EXPECT_TRUE(pending().empty());
}

TEST_F(CheckList, AResultLeavesALongListWhereItWasScrolledTo) {
  openSakui("k55 R* B*");
  choose("BtnSakuiChecklistMc");
  name(std::vector<std::string>(30, "▲５四飛"));
  run();
  Clip& list = driver().find("sakui_mc.checkListTxt");
  stage().wheel(list.drawnBounds().center(), 120);
  // A result rewrites the whole text, which must not send the reader back to the top.
  answer({"0"});
  EXPECT_THAT(rows(), testing::HasSubstr("不詰"));
  EXPECT_EQ(std::get<Picture::Text>(list.picture()->items().front().shape).scroll, 120);
}

TEST_F(CheckList, ACheckThatMatesAtOnceCostsNoRequest) {
  openSakui("k11 n21 p12 b22 N*");
  choose("BtnSakuiChecklistMc");
  name({"▲２三桂"});
  run();
  // The king has no reply to this knight, so there is no position to ask about and the row is
  // settled locally.
  EXPECT_EQ(results(), "詰み/");
  EXPECT_TRUE(pending().empty());
}

TEST_F(CheckList, ARunKeepsToItsPositionWhileAnotherIsListed) {
  openChecks();
  name();
  run();
  push("btn_sakui_setting_mc");
  step(1);
  // One move on, the defender is to move, and there are no checks to list. The reply that arrives
  // now still belongs to the first position.
  choose("BtnSakuiChecklistMc");
  EXPECT_EQ(state("sakui_setting_mc"), 1) << "the defender is to move";
  answer({"0"});
  EXPECT_EQ(frame("loading_mc2"), 1);

  step(1);
  choose("BtnSakuiChecklistMc");
  answer({"あり"});
  // This names the list of the position on display, while the last reply of the run goes to the
  // first one. X must therefore stay without a result.
  name({"X"});
  answer({"0"});
  EXPECT_EQ(rows(), "【X】　　　　　:\r");

  push("btn_sakui_setting_mc");
  step(-2);
  push("btn_sakui_setting_mc");
  EXPECT_EQ(results(), "不詰/あり/不詰/");
}

TEST_F(CheckList, AReloadDropsTheResultsAndEndsTheRun) {
  openChecks();
  name();
  run();
  answer({"0"});
  reload();
  name();
  // The reply to a request sent before the reload. Its result is dropped and no further row is
  // sent, but the balance it reports is taken over.
  answer({"あり"}, 77);
  EXPECT_TRUE(pending().empty());
  EXPECT_EQ(results(), "///");
  EXPECT_EQ(coins(), "77");
  run();
  EXPECT_EQ(sent(kRow).get("first_flg"), "1");
}

TEST_F(CheckList, EveryRequestOfARunMayTake1500Frames) {
  openChecks();
  name();
  run();
  answer({"0"});
  // The wait is counted from this request, not from the start of the run: row 2 has its full 1500
  // frames although row 1 came before it.
  frames(1500);
  EXPECT_EQ(frame("loading_mc"), 1);
  EXPECT_EQ(runButton(), 2);
  frames(1);
  EXPECT_GT(frame("loading_mc"), 1);
  EXPECT_EQ(runButton(), 3);

  // A late answer is still kept, but it does not set the stopped run going again.
  answer({"あり"});
  EXPECT_EQ(results(), "不詰/あり//");
  EXPECT_TRUE(pending().empty());
}

TEST_F(CheckList, ARefusedListIsAskedForAgain) {
  openChecks();
  reply(kNames, {{"error", 2}});
  push("BtnBackMc3");
  push("BtnSakuiChecklistMc");
  // Neither a refusal nor an empty reply is remembered as a list of names, so opening the list
  // again starts over.
  reply(kNames, {{"res", 0}});
  EXPECT_EQ(rows(), "");
  push("BtnBackMc3");
  push("BtnSakuiChecklistMc");
  EXPECT_EQ(rows(), "【】:\r【】:\r【】:\r");
}

}  // namespace
}  // namespace solvane

/*
 * Gives the tests of the solving screen one known work and the steps to reach it. A test calls
 * open, which logs in if needed, goes back to the home screen, asks for the work and answers that
 * request; then it plays with taps and reads the outcome from the judge.
 */
#pragma once

#include <algorithm>

#include "harness/Positions.h"
#include "harness/Solving.h"
#include "shell/Solvane.h"
#include "solving/board/ShogibanMc.h"

namespace solvane {

/// Work 18 is a mate in three: ▲3三角成 takes a tokin, △同桂, ▲2三金. The solver holds a gold and a knight.
class BoardTest : public AppTest {
 protected:
  static constexpr auto kWorkInfo = "works/getWorkInfo/18";
  static constexpr auto kReport = "answerMgrs/sendAnswerInfo/0.9";
  static constexpr auto kSolution = "44331_21330_05230_";
  static constexpr int kTokin = 1, kBishop = 37;
  static constexpr int kTimeOutFrames = 341;

  static std::string position() {
    return positionWith({{39, "2211"},
                         {19, "1111"},
                         {23, "2111"},
                         {2, "1311"},
                         {kTokin, "3312"},
                         {kBishop, "4401"},
                         {27, "3401"},
                         {35, "5101"},
                         {31, "0001"},
                         {24, "0001"}});
  }

  static FormVars workInfo(const FormVars& changes = {}) {
    FormVars info{{"workid", 18}, {"csv", position()}, {"progresscnt", 3}, {"answercsv", kSolution},
                  {"level", 3},   {"arrayflg", 1},     {"ab1", 0}};
    info.setText("title", "三手詰 その六");
    // Merged last, so that a test's own values replace the defaults.
    info.merge(changes);
    return info;
  }

  /// From the home screen, logging in first if the app has not started.
  void open(const FormVars& changes = {}) {
    if (!started_) login();
    if (!root().topDisplayFlg) goHome();
    press("top_menu_1");
    reply(kWorkInfo, workInfo(changes));
  }

  // A test that needs another level or a stored record calls this before open, which then finds
  // started_ set and does not log in again.
  void login(int level = 1, const FormVars& record = {}) {
    startLoggedIn(level, {}, record);
    started_ = true;
  }

  void goHome() {
    press("LogoMc");
    reply("users/getFirstInfo/", {{"cnt", 0}, {"rc", 18}, {"nw", 320}, {"tc", 100}});
  }

  void play(std::string_view line) { tapLine(*this, line); }
  void tapSquare(int file, int rank) { tap(squareAt(file, rank)); }

  AnswerMgr& judge() { return root().shogiban_mc.answerMgr; }
  // Each piece takes five characters, a code of four and a separator, and pieces count from 1. The
  // bishop, piece 37, therefore starts at 5 * 36 = 180.
  std::string codeOf(int piece) { return judge().getNowCsv().substr(5 * (piece - 1), 4); }
  bool isReportOut() { return std::ranges::count(pending(), kReport) > 0; }

 private:
  bool started_ = false;
};

}  // namespace solvane

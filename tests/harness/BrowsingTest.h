/*
 * Takes a logged-in player from the top menu to a work's detail window by pressing the app's
 * controls and answering its requests with made-up forms. The calls build on one another: SetUp
 * logs in, openList shows the list, and openDetail then presses a row of it and answers.
 */
#pragma once

#include <gmock/gmock.h>

#include "harness/AppTest.h"
#include "harness/Positions.h"
#include "shell/Solvane.h"
#include "util/Text.h"

namespace solvane {

/// A player of level 5 before a scripted list of works, whose row n of page 1 is work n.
class BrowsingTest : public AppTest {
 protected:
  static constexpr int kTimeOutFrames = 341;
  static constexpr auto kLongName = "二十文字もあるとても長い名前の作者の見本";
  static constexpr auto kLongTitle = "四十文字ほどもあって一行にはとても収まりそうにない長い長い題名をもつ詰将棋の作品";

  void SetUp() override { startLoggedIn(5); }

  // Row r of page p holds work 7(p - 1) + r, and the rows end at seven or at the total. With a
  // total of 10, page 2 starts at 2 * 7 - 6 = 8 and has three rows; a total of 0 leaves just the
  // count.
  static FormVars listPage(int page, int total, const FormVars& changes = {}) {
    FormVars rows{{"workcnt", total}};
    for (int row = 1, id = page * 7 - 6; row <= 7 && id <= total; ++row, ++id) {
      rows.setRow(row, {{"id", id},
                        {"title", percentEncode("作品" + std::to_string(id))},
                        {"level", 3},
                        {"author", percentEncode("はなこ")},
                        {"ansflg", 0}});
    }
    rows.merge(changes);
    return rows;
  }

  void openList(int total = 7, const FormVars& changes = {}) {
    press("top_menu_6");
    reply("works/getAllWorkList/1", listPage(1, total, changes));
  }

  /// Its line is ▲3三角成, which takes a tokin, △同桂, ▲2三金. The solver holds a gold and a rook.
  static std::string position() {
    return positionWith({{39, "2211"},
                         {19, "1111"},
                         {23, "2111"},
                         {1, "3312"},
                         {37, "4401"},
                         {27, "3401"},
                         {31, "0001"},
                         {35, "0001"}});
  }

  static FormVars detailOf(int id, const FormVars& changes = {}) {
    FormVars detail{{"workid", id},     {"authorcode", 40},  {"level", 3},        {"experience", 30},
                    {"answercnt", 125}, {"avgsecond", 41},   {"estimate", "4.2"}, {"bookmark", 9},
                    {"progress", 3},    {"csv", position()}, {"mesecond", 24},    {"playcsv", "44331_21330_05230_"}};
    detail.setText("authorname", "はなこ");
    detail.setText("workupdate", "2026/04/15");
    detail.merge(changes);
    return detail;
  }

  void pressMark(int row) { press("worklist_mc.unit" + std::to_string(row) + ".ansflg_mc"); }
  FormVars answerDetail(int id, const FormVars& changes = {}) {
    return reply("works/getWorkDetail//" + std::to_string(id), detailOf(id, changes));
  }
  // Takes the row for the work's id, which holds on page 1 alone. On page 2 the first row is work
  // 8, so a test there needs pressMark(1) and then answerDetail(8).
  void openDetail(int row, const FormVars& changes = {}) {
    pressMark(row);
    answerDetail(row, changes);
  }
  void closeDetail() { press("workdetail_mc.BtnCloseMc"); }
};

}  // namespace solvane

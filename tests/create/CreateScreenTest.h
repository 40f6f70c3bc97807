#pragma once

#include <algorithm>

#include "Composing.h"
#include "harness/AppTest.h"
#include "shell/Solvane.h"
#include "util/Text.h"

namespace solvane {

/// A creator of level 7 at the creation screen, with the test as the server.
class CreateScreenTest : public AppTest {
 protected:
  static constexpr auto kList = "creates/getCreateWorkList/*";
  static constexpr auto kSavePosition = "creates/saveCreate2/";
  static constexpr auto kSaveTexts = "creates/saveDetail/";
  static constexpr int kErrorEffect = 10;
  static constexpr int kSaveEffect = 11;

  /// A pawn on 5三 and a gold in hand.
  static std::string headGold() { return positionWith({{1, "5301"}, {31, "0001"}}); }

  /// A list of `count` creations, of which these are the page's rows. Each is ready to be sent unless it says
  /// otherwise.
  static FormVars listOf(const std::vector<FormVars>& rows, int count, int firstId = 1) {
    FormVars list{{"workcnt", count}, {"createcnt", count}, {"nosend", count}, {"authorCode", 7}};
    for (int i = 0; i < std::ssize(rows); ++i) {
      const int id = firstId + i;
      FormVars row{{"id", id}, {"okflg", 0}, {"csv", headGold()}, {"answer_csv", "05520_"}, {"finish_flg", 1}};
      row.setText("name", "作品" + std::to_string(id));
      row.setText("comment", "頭金です");
      row.merge(rows[i]);
      list.setRow(i + 1, row);
    }
    return list;
  }

  void enter(int coins = 100) {
    startLoggedIn(7, {{"tc", coins}});
    press("top_menu_5");
  }
  void openList(const std::vector<FormVars>& rows, const FormVars& more = {}, int coins = 100) {
    enter(coins);
    FormVars list = listOf(rows, static_cast<int>(rows.size()));
    list.merge(more);
    reply(kList, list);
  }
  /// The first of two creations.
  void openDetail(const FormVars& row = {}, int coins = 100) {
    openList({row, {}}, {}, coins);
    hit("unit1");
  }
  /// From a detail or the editor, by way of the list.
  void switchTo(const std::string& row) {
    hit("create_list_back_mc");
    hit(row);
  }

  /// Answers the newest request, ahead of those sent before it.
  void replyLatest(std::string_view path, const FormVars& vars) {
    std::ranges::rotate(http.out, std::prev(http.out.end()));
    reply(path, vars);
  }

  // Paths below the creation screen.
  void hit(const std::string& path) { press("create_mc." + path); }
  int frameOf(const std::string& path) { return frame("create_mc." + path); }
  std::string textOf(const std::string& path) { return text("create_mc." + path); }

  int view() { return frame("create_mc"); }
  int panelPage() { return frameOf("create_title_edit_mc"); }
  std::string coins() { return root().userRecord().get("tc"); }
};

}  // namespace solvane

#pragma once

#include "harness/AppTest.h"
#include "util/Text.h"

namespace solvane {

/// The way to a festival, with the test in the part of the server.
class FestivalScript : public AppTest {
 protected:
  /// A page of the list whose festivals are numbered from `firstId`.
  static FormVars listPage(int firstId, int count, int maxpage) {
    FormVars page{{"count", count}, {"maxpage", maxpage}};
    for (int k = 0; k < count; ++k) {
      const int id = firstId + k;
      page.setRow(k, {{"id", id},
                      {"title", "第" + std::to_string(id) + "回"},
                      {"secondtime", "300 秒"},
                      {"clearcode", 0},
                      {"clearsec", "-"}});
    }
    return page;
  }

  /// An open festival that the user has not begun, but for the changes.
  static FormVars record(int id, const FormVars& changes = {}) {
    FormVars vars{{"id", id},        {"title", "第" + std::to_string(id) + "回"},
                  {"remindflg", 12}, {"opendate", "2026%2F04%2F15"},
                  {"flgtime", 300},  {"des", percentEncode("やさしい10問です。")},
                  {"timerank", "-"}, {"clearrank", "-"},
                  {"openflg", 1},    {"timecnt", 20},
                  {"clearcnt", 21},  {"progress", 1},
                  {"cleartime", 0},  {"cleardate", ""},
                  {"best", 0}};
    vars.merge(changes);
    return vars;
  }

  void openList(int coins = 100) {
    startLoggedIn(4, {{"tc", coins}});
    press("top_menu_3");
    press("BtnEventFestivalMc");
  }

  /// From the first page of the list.
  void openDetail(int id, const FormVars& changes = {}) {
    press("festival_page_mc.unit" + std::to_string(id));
    reply("festivals/getDetail/" + std::to_string(id), record(id, changes));
  }

  void startAtDetail(int id, const FormVars& changes = {}, int coins = 100) {
    openList(coins);
    reply("festivals/getByPage/1", listPage(1, 7, 1));
    openDetail(id, changes);
  }

  std::string title() { return text("title_bar_mc.titleTxt"); }
};

}  // namespace solvane

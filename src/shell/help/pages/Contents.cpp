/*
 * Joins the opening page and the pages of the ten topics into the one list that the help screen
 * reads.
 */
#include "shell/help/pages/Contents.h"

namespace solvane::help {
namespace {

Page openingPage() {
  return {"Solvane の手引き",
          {Greeting{"遊び方から創作のコツまで、\r十の項目にまとめました。"},
           Control{art::secondary("目次", art::Icon::Down), "左上のこのボタンで、読みたい項目へ移れます。"},
           Control{art::filled("次へ", art::Icon::Next), "下のボタンで、一ページずつ順に読めます。"},
           Tip{"詰将棋がはじめてなら [3] のルールから、操作に迷ったら [2] からどうぞ。駒の動きは [7] にあります。"},
           Text{"あらましは、ブラウザでも読めます。"}, Room{48}}};
}

}  // namespace

const Pages& helpPages() {
  // Joined on the first call and kept until the program ends, so the returned reference stays
  // valid. The order here gives the pages their numbers: a page added to one topic moves all those
  // after it.
  static const Pages kPages = joined({{openingPage()},
                                      aboutPages(),
                                      solvingPages(),
                                      rulePages(),
                                      creationPages(),
                                      glossaryPages(),
                                      accountPages(),
                                      questionPages(),
                                      linkPages(),
                                      coinPages(),
                                      otherAppPages()});
  return kPages;
}

}  // namespace solvane::help

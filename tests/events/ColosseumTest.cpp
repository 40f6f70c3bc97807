/*
 * Walks through the monthly contest pages: the list of classes, a class's month, and its ranking.
 * Each test presses buttons, answers the request that follows with made-up fields, and compares
 * the texts and frames drawn. Much of it concerns what is kept between requests: months during one
 * visit, the ranking's page number and page count, and what stays on screen when a reply fails.
 */
#include <gmock/gmock.h>

#include "harness/AppTest.h"
#include "shell/Solvane.h"
#include "util/Text.h"

namespace solvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto kMonth = "battles/getPageInfo/";
constexpr auto kRanking = "battles/getRanking/";

class Colosseum : public AppTest {
 protected:
  void openClasses(int level) {
    startLoggedIn(level);
    press("top_menu_3");
    press("BtnColosseumMc");
  }

  // The first month is asked for with an empty date, and the reply tells which one it is. It names
  // no next month, so the forward button is off.
  void openApril() {
    openClasses(12);
    press("BtnColosseumEasyMc");
    EXPECT_EQ(reply(kMonth, {{"battleDate", "202604"},
                             {"backBattleDate", "202603"},
                             {"monthlyWinnerName", percentEncode("速&早")},
                             {"monthlyWinnerSecond", "012"},
                             {"totalWinnerName", percentEncode("とてもとてもとても長い名前の詰将棋名人")},
                             {"totalWinnerSecond", 9},
                             {"mineSecond", 9999},
                             {"mineRank", 14},
                             {"challengeCode", 3}}),
              withSession({{"category", 1}, {"battle_date", ""}}));
  }

  /// The title, then the winners and the user's own result.
  std::vector<std::string> month() {
    std::vector<std::string> texts;
    for (const std::string name :
         {"title", "secondName", "second", "totalName", "totalSecond", "mineRank", "mineSecond"}) {
      texts.push_back(text("colosseum_detail_mc." + name + "Txt"));
    }
    return texts;
  }

  // Name and time follow from the rank, so a text tells which row was drawn: rankingPage(17, 2)
  // has ranks 17 and 18 with 27 and 28 seconds.
  static FormVars rankingPage(int firstRank, int rows) {
    FormVars page{{"maxpage", 3}};
    for (int row = 1; row <= rows; ++row) {
      const int rank = firstRank + row - 1;
      page.setRow(row, {{"rank", rank}, {"name", percentEncode("棋士" + std::to_string(rank))}, {"second", 10 + rank}});
    }
    return page;
  }
};

TEST_F(Colosseum, EachClassOpensAtItsLevel) {
  openClasses(12);
  EXPECT_EQ(text("title_bar_mc.titleTxt"), "詰将棋コロッセオ　階級一覧");
  EXPECT_EQ(frame("btn_colosseum_normal_mc"), 1);
  EXPECT_EQ(frame("btn_colosseum_hard_mc"), 2);
  shot("colosseum-classes");

  int category = 0;
  for (const auto& [name, gate] : {std::pair("Easy", 5), {"Normal", 12}, {"Hard", 19}, {"Lunatic", 30}}) {
    const std::string button = std::string("BtnColosseum") + name + "Mc";
    // Neither a missing level nor one just below the gate may send a request; at the gate itself
    // the class opens.
    for (const std::string& level : {std::string(), std::to_string(gate - 1)}) {
      root().userRecord().set("lv", level);
      press(button);
      EXPECT_THAT(pending(), IsEmpty()) << name;
    }
    root().userRecord().set("lv", gate);
    press(button);
    EXPECT_EQ(reply(kMonth, {{"battleDate", "202612"}, {"challengeCode", 1}}).number("category"), ++category);
    EXPECT_EQ(month()[0], std::string(name) + " [2026年12月]");
    shot("colosseum-month-empty");
    press("BtnColosseumChallengeMc");
    press("colosseum_detail_mc.BtnCloseMc");
  }

  press("colosseum_page_mc.BtnCloseMc");
  EXPECT_EQ(text("title_bar_mc.titleTxt"), "イベント一覧");
  EXPECT_TRUE(canPress("BtnColosseumMc"));
}

TEST_F(Colosseum, MonthsArePagedOneAtATimeAndCachedForOneVisit) {
  openApril();
  const auto april = month();
  EXPECT_THAT(april, ElementsAre("Easy [2026年04月]", "速&早", "12", testing::_, "9", "14", "9999"));
  EXPECT_EQ(frame("colosseum_detail_mc.btn_normal_back_mc"), 1);
  EXPECT_EQ(frame("colosseum_detail_mc.btn_normal_next_mc"), 2);
  shot("colosseum-month");
  press("BtnColosseumRetryMc");
  press("colosseum_detail_mc.btn_normal_next_mc");
  EXPECT_THAT(pending(), IsEmpty());

  press("colosseum_detail_mc.btn_normal_back_mc");
  // The month is still loading, so this second press is ignored and just one request is pending.
  press("colosseum_detail_mc.btn_normal_back_mc");
  EXPECT_THAT(month(), testing::Each("-"));
  EXPECT_EQ(frame("colosseum_challenge_mc"), 2);
  EXPECT_THAT(pending(), ElementsAre(kMonth));
  EXPECT_EQ(
      reply(kMonth, {{"battleDate", "202603"}, {"nextBattleDate", "202604"}, {"challengeCode", 4}}).get("battle_date"),
      "202603");
  EXPECT_THAT(month(), ElementsAre("Easy [2026年03月]", "-", "-", "-", "-", "-", "-"));
  shot("colosseum-month-over");

  press("colosseum_detail_mc.btn_normal_next_mc");
  press("colosseum_detail_mc.BtnCloseMc");
  press("BtnColosseumEasyMc");
  // April was first fetched under an empty date, so paging forward to it asked for 202604. That
  // answer comes after the class was reopened, and its odd date does not replace the April on
  // screen.
  EXPECT_EQ(reply(kMonth, {{"battleDate", "209901"}}).get("battle_date"), "202604");
  EXPECT_EQ(month(), april);

  // Leaving through the logo ends the visit, and the same month is requested anew.
  press("logo_mc");
  press("top_menu_3");
  press("BtnColosseumMc");
  press("BtnColosseumEasyMc");
  EXPECT_TRUE(sent(kMonth).has("category"));
}

TEST_F(Colosseum, AFailedMonthIsShownEmptyAndAskedForAgain) {
  openClasses(5);
  press("BtnColosseumEasyMc");
  reply(kMonth, {{"error", 1}});
  EXPECT_THAT(month(), ElementsAre("Easy", "-", "-", "-", "-", "-", "-"));

  press("colosseum_detail_mc.BtnCloseMc");
  press("BtnColosseumEasyMc");
  // A date too short to hold a month and an unknown code must not open the challenge.
  reply(kMonth, {{"battleDate", "20"}, {"challengeCode", 77}});
  EXPECT_EQ(frame("colosseum_challenge_mc"), 2);
}

TEST_F(Colosseum, TheRankingKeepsOnePageAndCarriesItsNumberOver) {
  openApril();
  press("BtnMonthlyRankingMc");
  EXPECT_EQ(reply(kRanking, rankingPage(1, 8)), withSession({{"battle_date", ""}, {"category", 1}, {"page", 1}}));
  EXPECT_EQ(text("colosseum_ranking_mc.titleTxt"), "(Easy)");
  shot("colosseum-ranking");

  press("colosseum_ranking_mc.btn_next_mc");
  // Without a page count the reply is not drawn and the old rows stay. The page number has moved
  // on all the same: the next press reaches page 3, the last.
  reply(kRanking, {{"rank1", 99}});
  EXPECT_EQ(text("colosseum_ranking_mc.unit1.nameTxt"), "棋士1");
  press("colosseum_ranking_mc.btn_next_mc");
  reply(kRanking, rankingPage(17, 2));
  EXPECT_EQ(text("colosseum_ranking_mc.unit2.secondTxt"), "28");
  EXPECT_EQ(frame("colosseum_ranking_mc.unit3"), 2);
  press("colosseum_ranking_mc.btn_next_mc");
  EXPECT_THAT(pending(), IsEmpty());

  press("colosseum_ranking_mc.btn_back_mc");
  reply(kRanking, rankingPage(9, 8));
  press("colosseum_ranking_mc.btn_next_mc");
  // Page 3 was drawn before but is requested again, as pages of the ranking are not cached.
  EXPECT_EQ(reply(kRanking, rankingPage(17, 2)).get("page"), "3");

  press("colosseum_ranking_mc.BtnCloseMc");
  EXPECT_EQ(frame("title_bar_mc"), 2);
  EXPECT_EQ(text("title_bar_mc.titleTxt"), "詰将棋コロッセオ");
  press("colosseum_detail_mc.btn_normal_back_mc");
  reply(kMonth, {{"battleDate", "202603"}});
  press("BtnMonthlyRankingMc");
  // The page number outlives the closed ranking and the change of month, so March is asked for
  // page 3 at once.
  EXPECT_EQ(reply(kRanking, {{"error", 2}}), withSession({{"battle_date", "202603"}, {"category", 1}, {"page", 3}}));
  // Nothing has told March's page count: what shows is that of the last page drawn, April's.
  EXPECT_EQ(text("colosseum_ranking_mc.titleTxt"), "(Easy)");
  EXPECT_EQ(text("colosseum_ranking_mc.page_mc.pageTxt") + " / " + text("colosseum_ranking_mc.page_mc.maxpageTxt"),
            "3 / 3");
  EXPECT_EQ(frame("colosseum_ranking_mc.unit1"), 2);
  shot("colosseum-ranking-failed");

  press("colosseum_ranking_mc.btn_next_mc");
  // On a drawn last page this button sent nothing; after the failure it asks for page 3 once more.
  // A reply with a page count but no rows is valid and shows the empty notice.
  EXPECT_EQ(reply(kRanking, rankingPage(17, 0)).get("page"), "3");
  EXPECT_TRUE(paints("このページには、まだ記録がありません"));
  shot("colosseum-ranking-empty");
}

}  // namespace
}  // namespace solvane

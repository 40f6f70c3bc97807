/*
 * Drives the event menu's list of months and the list of players behind each month, while the test
 * itself writes the server's answers. The fixture logs in and opens the month list, so a test
 * begins with a month request waiting and has to answer it first. The tests then check which page
 * is asked for, what the rows show and which pages are kept.
 */
#include <gmock/gmock.h>

#include "harness/AppTest.h"
#include "util/Text.h"

namespace solvane {
namespace {

using testing::IsEmpty;

constexpr auto kMonths = "mvpUsers/ymList/";
constexpr auto kPlayers = "mvpUsers/playerList/";

class Mvp : public AppTest {
 protected:
  Mvp() {
    settings.postIntentUrl = "https://post.test/intent";
    startLoggedIn(4);
    open();
  }

  void open() {
    press("top_menu_3");
    press("BtnEventMvpplayerMc");
  }

  /// From December backwards.
  static FormVars months(int count, int maxpage) {
    FormVars page{{"maxpage", maxpage}};
    // Row 1 is December and row 2 is 13 - 2 = 11, so pressing unit2 asks for 2026年11月.
    for (int row = 1; row <= count; ++row) {
      page.setText("ym" + std::to_string(row), "2026年" + std::to_string(13 - row) + "月");
    }
    return page;
  }

  /// The user is second.
  static FormVars players(int count) {
    FormVars page{{"maxpage", 2}};
    for (int row = 1; row <= count; ++row) {
      const char* name = row == 2 ? "た&ろう" : "とてもとてもとても長い名前の詰将棋名人";
      // Row 2 gets user_id 12, the id that startLoggedIn() gives the user, and row 10 gets 12000 /
      // 10 = 1200 points.
      page.setRow(row,
                  {{"rank", row}, {"user_id", 10 + row}, {"user_name", percentEncode(name)}, {"point", 12000 / row}});
    }
    return page;
  }
};

TEST_F(Mvp, OnlyTheUsersOwnRowIsShared) {
  EXPECT_EQ(reply(kMonths, months(8, 2)), withSession({{"page", 1}}));
  shot("mvp-months");
  press("mvp_player_list_mc.unit2");
  EXPECT_EQ(reply(kPlayers, players(10)), withSession({{"ym", "2026年11月"}, {"page", 1}}));
  EXPECT_EQ(text("mvp_player_detail_mc.unit10.pointTxt"), "1200");
  EXPECT_EQ(frame("mvp_player_detail_mc.unit2"), 2);
  shot("mvp-players");

  press("mvp_player_detail_mc.unit1");
  EXPECT_THAT(browser.opened, IsEmpty());
  press("mvp_player_detail_mc.unit2");
  EXPECT_THAT(
      browser.opened,
      testing::ElementsAre(settings.shareUrl("た&ろうさんが2026年11月でMVPプレイヤー第2位になりました。 #Solvane ")));

  press("mvp_player_detail_mc.btn_next_mc");
  // One row leaves unit2 empty, which is frame 3, where frame 2 marked the user's own row on page
  // 1.
  reply(kPlayers, players(1));
  EXPECT_EQ(frame("mvp_player_detail_mc.unit2"), 3);
  EXPECT_FALSE(canPress("mvp_player_detail_mc.unit2"));
}

TEST_F(Mvp, PagesAreKeptByMonthUntilTheUserGoesHome) {
  reply(kMonths, months(8, 2));
  press("mvp_player_list_mc.btn_next_mc");
  reply(kMonths, months(2, 2));
  press("mvp_player_list_mc.unit1");
  reply(kPlayers, players(10));
  press("mvp_player_detail_mc.btn_next_mc");
  reply(kPlayers, players(1));
  press("mvp_player_detail_mc.BtnCloseMc");
  EXPECT_EQ(text("mvp_player_list_mc.pageTxt"), "2");

  // The other month's reply comes when the first month is shown again.
  press("mvp_player_list_mc.unit2");
  press("mvp_player_detail_mc.BtnCloseMc");
  press("mvp_player_list_mc.unit1");
  reply(kPlayers, {{"maxpage", 1}});
  EXPECT_EQ(text("mvp_player_detail_mc.unit10.rankTxt"), "10");
  EXPECT_EQ(text("mvp_player_detail_mc.maxpageTxt"), "2");
  press("mvp_player_detail_mc.BtnCloseMc");
  press("mvp_player_list_mc.unit2");
  // Nothing waiting shows that neither month was asked for twice, though both were opened twice.
  EXPECT_THAT(pending(), IsEmpty());
  EXPECT_EQ(frame("mvp_player_detail_mc.unit1"), 3);
  shot("mvp-players-empty");

  press("logo_mc");
  open();
  // Going home drops the kept pages but not the place: the month list asks for page 2 again, while
  // a month's players start from page 1.
  EXPECT_EQ(reply(kMonths, months(2, 2)).get("page"), "2");
  press("mvp_player_list_mc.unit1");
  EXPECT_EQ(sent(kPlayers).get("page"), "1");
}

TEST_F(Mvp, AFailedPageIsAskedForAgainAndPagingStaysOnPageOne) {
  reply(kMonths, {{"error", 2}});
  EXPECT_TRUE(paints("読み込めませんでした"));
  // With page 1 failed, the next button asks for page 1 again instead of moving on to page 2.
  press("mvp_player_list_mc.btn_next_mc");
  EXPECT_EQ(reply(kMonths, months(0, 0)).get("page"), "1");
  shot("mvp-months-empty");

  // At frame 2 a button still takes a press, or press() would fail the test, but the page stays 1
  // and no request goes out.
  for (const std::string button : {"mvp_player_list_mc.btn_next_mc", "mvp_player_list_mc.btn_back_mc"}) {
    EXPECT_EQ(frame(button), 2);
    press(button);
    EXPECT_EQ(text("mvp_player_list_mc.pageTxt"), "1");
  }
  EXPECT_THAT(pending(), IsEmpty());

  press("mvp_player_list_mc.BtnCloseMc");
  EXPECT_TRUE(canPress("BtnEventMvpplayerMc"));
}

}  // namespace
}  // namespace solvane

/*
 * Pages through the tutorial and the help in a running app and checks their fit, their board
 * design, and what their topic list, links and coin window do. Both are read by the frame of their
 * clip: frame 1 is closed, and the first page is frame 2, so a page's index is its frame less 2.
 * The design test compares the fills on a shown page with those of boards drawn directly in each
 * design.
 */
#include <algorithm>
#include <set>
#include <tuple>

#include "art/Boards.h"
#include "art/Pieces.h"
#include "harness/AppTest.h"
#include "shell/Solvane.h"
#include "shell/SolvaneUtil.h"
#include "shell/help/Page.h"
#include "shell/help/pages/Contents.h"
#include "stage/Picture.h"

namespace solvane {
namespace {

using PaintKey = std::tuple<std::uint32_t, double, std::uint32_t, double>;

// Paints count as equal when the colour and opacity at both ends agree.
PaintKey keyOf(const Paint& paint) { return {paint.from.rgb, paint.from.opacity, paint.to.rgb, paint.to.opacity}; }

// Only fills are gathered; texts and other shapes are passed over.
std::set<PaintKey> paintsOf(const Picture& picture) {
  std::set<PaintKey> paints;
  for (const Picture::Item& item : picture.items()) {
    if (const auto* fill = std::get_if<Picture::Fill>(&item.shape)) {
      paints.insert(keyOf(fill->paint));
    }
  }
  return paints;
}

PaintKey firstFillOf(const Picture& picture) {
  for (const Picture::Item& item : picture.items()) {
    if (const auto* fill = std::get_if<Picture::Fill>(&item.shape)) return keyOf(fill->paint);
  }
  return {};
}

/// The wood, the hand and the pieces of the boards in that design, but not their lines, whose colours are common.
std::set<PaintKey> boardPaints(int design) {
  // Three pictures, because only the first fill of the board and of the tray is wanted, but every
  // fill of the pieces.
  Picture board, hand, pieces;
  art::drawBoard(board, {0, 0, 450, 450}, design);
  art::drawHandTray(hand, {0, 460, 450, 50}, design);
  for (int frame = 1; frame < 2 * art::kDefenderFrames; ++frame) {
    art::drawPiece(pieces, {0, 0, 50, 50}, SolvaneUtil::getKomaFrameInDesign(frame, design));
  }
  std::set<PaintKey> paints = paintsOf(pieces);
  paints.insert(firstFillOf(board));
  paints.insert(firstFillOf(hand));
  return paints;
}

/// A page that draws boards or pieces, and no emblem or mascot, which have a look of their own.
bool showsBoardsAlone(const help::Page& page) {
  // An emblem or mascot rules the page out at once, even after a board has been found.
  bool boards = false;
  for (const help::Block& block : page.blocks) {
    if (std::holds_alternative<help::Feature>(block) || std::holds_alternative<help::Greeting>(block)) return false;
    boards |= std::holds_alternative<help::Boards>(block) || std::holds_alternative<help::BoardAndText>(block) ||
              std::holds_alternative<help::PromotedFaces>(block);
  }
  return boards;
}

class HelpTest : public AppTest {
 protected:
  // Starts the app anew, so a test can call it again with another level.
  void openHelp(int level = 1) {
    startLoggedIn(level);
    press("icon_help_mc");
  }

  // Topics count from 1. The list has to be pulled down before its entries can be pressed.
  void openTopic(int topic) {
    press("HelpPullDownMc");
    press("help_menu_list_mc.u" + std::to_string(topic));
  }

  int page() { return frame("help_menu_mc"); }

  /// The page ends within its box, and none of its one-line texts is too long for its place, nor set smaller to fit.
  void expectWholePage(const std::string& holder) {
    SCOPED_TRACE(holder + " " + std::to_string(frame(holder)));
    const Clip& view = driver().find(holder + ".page_mc");
    // Both sides are measured from the same origin: a box at y 100 that is 500 high must hold all
    // drawing above 600.
    EXPECT_LE(view.drawnBounds().bottom(), view.y + view.box().h);
    for (const Picture::Item& item : view.picture()->items()) {
      const auto* line = std::get_if<Picture::Text>(&item.shape);
      if (!line || (line->style.fit != TextStyle::Fit::Cut && line->style.fit != TextStyle::Fit::Shrink)) continue;
      // Measured as if it were not allowed to shrink, otherwise a text made smaller to fit would
      // pass.
      const TextStyle asSet = line->style.with(&TextStyle::fit, TextStyle::Fit::Cut);
      // One line is its size times its spacing, so a size of 20 at 1.5 has to measure 30.
      EXPECT_DOUBLE_EQ(stage().device().typesetter.textHeight(line->text, asSet, item.box.w),
                       line->style.size * line->style.lineSpacing)
          << line->text;
    }
  }
};

TEST_F(HelpTest, EveryPageOfTheTutorialAndOfTheHelpFits) {
  // Whether a text fits depends on the real widths of its letters.
  usesRealFonts = true;
  // With no records the app opens with the tutorial, which the loop pages through until it closes.
  store.records.clear();
  start();
  while (frame("tutorial_mc") != 1) {
    expectWholePage("tutorial_mc");
    press("btn_tutorial_next_mc");
  }

  openHelp(4);
  // Frames 2 to 41 are the forty pages, and the assertion catches a press that skips or repeats
  // one.
  for (int expected = 2; expected <= 41; ++expected) {
    ASSERT_EQ(page(), expected);
    expectWholePage("help_menu_mc");
    // Adding 100 keeps the numbers at three digits, so the pictures sort in page order.
    shot("help-" + std::to_string(100 + expected));
    press("btn_help_next_mc");
  }
}

TEST_F(HelpTest, TheBoardsOfTheTutorialAndOfTheHelpAreInTheDesignThatIsSet) {
  for (const int design : {1, 2}) {
    SCOPED_TRACE(design);
    const std::set<PaintKey> own = boardPaints(design);
    // Swaps the two designs: 1 gives 2, and 2 gives 1.
    const std::set<PaintKey> other = boardPaints(3 - design);
    const auto expectOwnDesign = [&](const std::string& holder, const help::Page& page) {
      if (!showsBoardsAlone(page)) return;
      SCOPED_TRACE(holder + " " + std::to_string(frame(holder)));
      const std::set<PaintKey> paints = paintsOf(*driver().find(holder + ".page_mc").picture());
      // Paints that both designs share prove nothing, so the page needs one that is only in its
      // own design and may have none that is only in the other.
      EXPECT_TRUE(std::ranges::any_of(
          paints, [&](const PaintKey& paint) { return own.contains(paint) && !other.contains(paint); }));
      EXPECT_FALSE(std::ranges::any_of(
          paints, [&](const PaintKey& paint) { return other.contains(paint) && !own.contains(paint); }));
    };
    store.records.clear();
    // Set after the records are cleared, which would wipe it, and before the app starts.
    SolvaneUtil::setConfigDesignCode(store, design);
    start();
    int checked = 0;
    while (frame("tutorial_mc") != 1) {
      expectOwnDesign("tutorial_mc", help::tutorialPages().at(frame("tutorial_mc") - 2));
      press("btn_tutorial_next_mc");
    }
    openHelp();
    for (int page = 2; page <= 41; ++page) {
      // The loop's variable hides the method of the same name, hence this->.
      ASSERT_EQ(this->page(), page);
      // Counts the help's pages only, so that the check at the end can't be met by the tutorial.
      checked += showsBoardsAlone(help::helpPages().at(page - 2));
      expectOwnDesign("help_menu_mc", help::helpPages().at(page - 2));
      if (page == 8 || page == 14) shot("help-board-design-" + std::to_string(design) + "-" + std::to_string(page));
      press("btn_help_next_mc");
    }
    EXPECT_GE(checked, 5) << "pages 7 and 12 to 15 show boards";
  }
}

TEST_F(HelpTest, ThePagesNameWhatTheAppShows) {
  openHelp();
  openTopic(4);
  // Topic 4 starts on page 17, so the statuses are looked for on page 18.
  press("btn_help_next_mc");
  for (const char* status : {"未投稿", "審査中", "入選・未確認", "入選"}) EXPECT_TRUE(paints(status)) << status;
  openTopic(8);
  EXPECT_TRUE(paints("~/.config/solvane/settings.conf"));
}

TEST_F(HelpTest, PagingStopsAtBothEndsAndEachOpeningStartsAfresh) {
  openHelp();
  press("btn_help_back_mc");
  EXPECT_EQ(page(), 2);

  openTopic(10);
  // Topic 10 opens on the last page, so this press must change nothing.
  press("btn_help_next_mc");
  EXPECT_EQ(page(), 41);
  press("btn_help_back_mc");
  EXPECT_EQ(page(), 40);

  press("HelpPullDownMc");
  // Closed while the list is still down, to show that the next opening brings neither the list nor
  // the old page back.
  press("help_menu_mc.BtnHeadCloseMc");
  EXPECT_EQ(page(), 1);
  press("icon_help_mc");
  EXPECT_EQ(frame("help_menu_list_mc"), 1);
  // Reaching page 3 with one press shows that the help had opened on page 2.
  press("btn_help_next_mc");
  EXPECT_EQ(page(), 3);
}

TEST_F(HelpTest, TheListOpensATopicAndClosesOnAnyPress) {
  openHelp();
  // The topic number rises in the body as the pages are taken in turn: topic 1 starts on page 3
  // and topic 10 on page 41.
  for (int topic = 1; const int firstPage : {3, 6, 13, 17, 28, 31, 33, 38, 39, 41}) {
    openTopic(topic++);
    EXPECT_EQ(page(), firstPage);
    EXPECT_EQ(frame("help_menu_list_mc"), 1);
  }

  press("HelpPullDownMc");
  EXPECT_EQ(text("help_menu_list_mc.u6.titleTxt"), "[6] ログイン/アカウントについて");
  shot("help-topics");
  // The page stays at 41, so the open list took the press and the button beneath it did not.
  tap({60, 670});  // over the back button
  EXPECT_EQ(frame("help_menu_list_mc"), 1);
  EXPECT_EQ(page(), 41);
}

TEST_F(HelpTest, LinksOpenTheirPages) {
  settings.URL_BBS = "https://board.test/";
  settings.URL_HONSHI_LINK = "https://magazine.test/";
  settings.URL_MAGAZINE = "https://magazine.test/mail";
  openHelp();
  openTopic(8);
  for (const std::string button : {"BtnHonshiLinkMc", "BtnMagazineMc", "BtnBbsMc", "BtnLinkMc", "BtnWebMc"}) {
    press("help_menu_mc." + button);
  }
  openTopic(10);
  for (const auto* button : {"BtnIconAldric1", "BtnInvor1Mc", "BtnIconKelmar1Mc"}) press(button);

  const std::string base = kBase;
  // Compared in order, so the addresses must follow the order of the presses above.
  EXPECT_EQ(browser.opened,
            (std::vector<std::string>{"https://magazine.test/", "https://magazine.test/mail", "https://board.test/",
                                      base + "webs/index#link", base + "webs/index?user_id=12",
                                      base + "introductions/link/4/1/", base + "introductions/link/50/1/",
                                      base + "introductions/link/49/1/"}));
}

TEST_F(HelpTest, AnOutsideAddressThatIsNotSetOpensNothingAndSaysSo) {
  openHelp();
  openTopic(8);
  press("BtnBbsMc");
  EXPECT_TRUE(browser.opened.empty());
  EXPECT_TRUE(paints("このリンク先は設定されていません"));
}

TEST_F(HelpTest, TheCoinWindowOpensFromLevelFour) {
  for (const int level : {3, 4}) {
    openHelp(level);
    openTopic(9);
    // Tapped by position at both levels, and the window's frame tells whether it opened: 2 at
    // level 4, still 1 at level 3.
    tap(driver().find("help_menu_mc.BtnGetCoinRootMc").drawnBounds().center());
    EXPECT_EQ(frame("help_menu_mc.coin_window_mc"), level == 4 ? 2 : 1);
  }
  shot("help-coins");
  // The loop ends on level 4, so the window is still open here and has to be closed before the
  // page can be turned.
  press("help_menu_mc.coin_window_mc.BtnCloseMc");
  EXPECT_TRUE(canPress("btn_help_next_mc"));
}

}  // namespace
}  // namespace solvane

#include <functional>

#include "events/FestivalScript.h"
#include "harness/BrowsingTest.h"
#include "harness/Cover.h"
#include "shell/OrvoConnector.h"
#include "shell/common/Paging.h"
#include "shell/login/LoadingMc.h"
#include "shell/login/LoginMc.h"
#include "stage/Driver.h"
#include "stage/Picture.h"

// Every list that loads its pages says when a page could not be had, and asks for it again when the player presses
// its note.

namespace solvane {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

/// The festival pages that a festival's rankings open over.
struct Festivals : FestivalScript {
  using FestivalScript::listPage;
  using FestivalScript::record;
};

struct PagedLists : BrowsingTest {
  /// A player who may open every list.
  void SetUp() override { startLoggedIn(7); }

  void openWorkPanel(const std::string& button) {
    openList();
    openDetail(2);
    press(button);
  }
  void openEvent(const std::string& button) {
    press("top_menu_3");
    press(button);
  }
  void openFestivalRanking(const std::string& button) {
    openEvent("BtnEventFestivalMc");
    reply("festivals/getByPage/1", Festivals::listPage(1, 7, 1));
    press("festival_page_mc.unit2");
    reply("festivals/getDetail/2", Festivals::record(2));
    press(button);
  }
  void openTheme(const std::string& button) {
    press("top_menu_3");
    press("event_page_mc.BtnNormalNextMc");
    press(button);
  }

  int requestsTo(const std::string& path) const { return static_cast<int>(std::ranges::count(pending(), path)); }

  /// What the list's page numbers that are in view read, as "3 / 46", one for each.
  std::vector<std::string> pageCounts(const std::string& list) {
    std::vector<std::string> counts;
    const std::function<void(const Clip&)> visit = [&](const Clip& clip) {
      if (const auto* number = dynamic_cast<const PageNumber*>(&clip); number && clip.isOnStage()) {
        counts.push_back(number->pageTxt.text() + " / " + number->maxpageTxt.text());
      }
      for (const auto& child : clip.children()) visit(*child);
    };
    visit(driver().find(list));
    return counts;
  }

  /// The list's paging buttons that are in view, by their steps.
  std::map<int, const PagingButton*> pagingButtons(const std::string& list) {
    std::map<int, const PagingButton*> buttons;
    const std::function<void(const Clip&)> visit = [&](const Clip& clip) {
      if (const auto* button = dynamic_cast<const PagingButton*>(&clip); button && clip.isOnStage()) {
        buttons[button->pageStep] = button;
      }
      for (const auto& child : clip.children()) visit(*child);
    };
    visit(driver().find(list));
    return buttons;
  }
  /// The steps of the buttons that look enabled.
  std::vector<int> enabledSteps(const std::string& list) {
    std::vector<int> steps;
    for (const auto& [step, button] : pagingButtons(list)) {
      if (button->currentFrame() == PagingButton::Enabled) steps.push_back(step);
    }
    return steps;
  }
  void pressStep(const std::string& list, int step) {
    const PagingButton* button = pagingButtons(list).at(step);
    tap(button->toStage().map(button->picture()->bounds()).center());
  }

  /// What keeps the note of a failed page from being read or pressed, and the controls that it lies over.
  std::vector<std::string> clashes(const std::string& note) {
    const Clip& noteClip = driver().find(note);
    Walk walk{.note = noteClip, .painted = paintedBoxes(noteClip), .stage = stage()};
    walk.visit(stage());
    if (!canPress(note + ".btn_retry_mc")) walk.found.push_back("its button is covered");
    const Rect room = noteClip.parent()->toStage().map(noteClip.parent()->box());
    for (const Rect box : walk.painted) {
      if (room.united(box) != room) walk.found.push_back("it is clipped");
    }
    return walk.found;
  }

 private:
  /// Goes over the shown clips in the order in which they are painted.
  struct Walk {
    const Clip& note;
    std::vector<Rect> painted;
    Stage& stage;
    bool pastNote = false;
    std::vector<std::string> found;

    void visit(const Clip& clip) {
      if (&clip == &note) {
        pastNote = true;
        return;
      }
      const std::string name = clip.name().empty() ? classNameOf(clip) : clip.name();
      if (pastNote) {
        // All that this clip and its children paint lies above the note.
        if (overlap(paintedBoxes(clip), painted)) found.push_back(name + " lies over it");
        return;
      }
      if (isUnderneath(clip) && overlap({clip.toStage().map(clip.picture()->bounds())}, painted)) {
        found.push_back("it lies over " + name);
      }
      for (const auto& child : clip.children()) {
        if (child->isShownInParent()) visit(*child);
      }
    }

    /// A control that the player could press, painted before the note.
    bool isUnderneath(const Clip& clip) {
      if (!clip.listensToPresses() || !clip.picture() || clip.picture()->bounds().empty()) return false;
      const Rect area = clip.toStage().map(clip.picture()->bounds());
      return std::ranges::count(stage.pathAt(area.center()), &clip) > 0;
    }
  };
};

struct PagedList {
  std::string name;
  std::function<void(PagedLists&)> open;
  /// As the request of its first page goes out.
  std::string path;
  /// The list's own note.
  std::string note;
  /// No paging button acts while a page is on its way.
  bool waitsForPage = false;
  /// The forward buttons act only from a full page, which a failed one is not.
  bool forwardFromFullPage = false;
};

void PrintTo(const PagedList& list, std::ostream* out) { *out << list.name; }

struct EachPagedList : PagedLists, testing::WithParamInterface<PagedList> {};

const PagedList kLists[]{
    {"work_list", [](PagedLists& t) { t.press("top_menu_6"); }, "works/getAllWorkList/1", "worklist_mc", true},
    {"festival_list", [](PagedLists& t) { t.openEvent("BtnEventFestivalMc"); }, "festivals/getByPage/1",
     "festival_page_mc", false, true},
    {"author_list", [](PagedLists& t) { t.press("top_menu_4"); }, "authors/getAuthorList/1", "authorlist_mc", true},
    {"creation_list", [](PagedLists& t) { t.press("top_menu_5"); }, "creates/getCreateWorkList/1", "create_mc", true},
    {"comments", [](PagedLists& t) { t.openWorkPanel("btn_commentview_mc"); }, "comments/getCommentPage/",
     "comment_page_list_mc"},
    {"clear_ranking", [](PagedLists& t) { t.openWorkPanel("btn_clear_ranking_mc"); }, "ranks/getClearrankPage/",
     "clearranking_page_list_mc"},
    {"time_ranking", [](PagedLists& t) { t.openWorkPanel("btn_time_ranking_mc"); }, "ranks/getTimerankPage/",
     "timeranking_page_list_mc"},
    {"tag_picker",
     [](PagedLists& t) {
       t.press("icon_answer_mc");
       t.press("tab_tag_search_mc");
       t.press("answer_menu_mc.unit2");
     },
     "tags/getList/", "setting_tag_window"},
    {"festival_clear_ranking", [](PagedLists& t) { t.openFestivalRanking("BtnFestivalClearRankingMc"); },
     "festivals/getFesclearrankPage/", "fes_clear_ranking_page_mc"},
    {"festival_time_ranking", [](PagedLists& t) { t.openFestivalRanking("BtnFestivalTimeRankingMc"); },
     "festivals/getFestimerankPage/", "fes_time_ranking_page_mc"},
    {"colosseum_ranking",
     [](PagedLists& t) {
       t.openEvent("BtnColosseumMc");
       t.press("BtnColosseumEasyMc");
       t.reply("battles/getPageInfo/", {{"battleDate", "202604"}});
       t.press("BtnMonthlyRankingMc");
     },
     "battles/getRanking/", "colosseum_ranking_mc"},
    {"mvp_months", [](PagedLists& t) { t.openEvent("BtnEventMvpplayerMc"); }, "mvpUsers/ymList/", "mvp_player_list_mc"},
    {"mvp_players",
     [](PagedLists& t) {
       t.openEvent("BtnEventMvpplayerMc");
       FormVars months{{"maxpage", 1}};
       months.setText("ym1", "2026年12月");
       t.reply("mvpUsers/ymList/", months);
       t.press("mvp_player_list_mc.unit1");
     },
     "mvpUsers/playerList/", "mvp_player_detail_mc"},
    {"designate_list", [](PagedLists& t) { t.openTheme("BtnDesignateMc"); }, "designates/getList/",
     "designate_list_mc"},
    {"prize_list", [](PagedLists& t) { t.openTheme("BtnPrizeMc"); }, "designates/getPrizeList/", "prize_list_mc"},
};

INSTANTIATE_TEST_SUITE_P(, EachPagedList, testing::ValuesIn(kLists), testing::PrintToStringParamName());

TEST_P(EachPagedList, SaysThatAPageCouldNotBeHadWhenTheTimeOutDoesAndAsksOnceAgainWhenPressed) {
  const PagedList& list = GetParam();
  const std::string note = list.note + ".load_note_mc";
  const auto timedOut = [this] { return frame("login_mc.loading_mc") >= LoadingMc::Failed; };
  list.open(*this);
  EXPECT_EQ(frame(note), PageLoadNote::Loading);
  const FormVars asked = sent(list.path);

  const struct {
    const char* why;
    std::function<void()> failure;
    /// A reply that refuses is heard at once; a connection that fails is as good as no reply.
    bool heard;
  } failures[]{
      {"refused",
       [&] {
         reply(list.path, {{"error", 2}});
       },
       true},
      {"no connection", [&] { fail(list.path); }, false},
      {"no reply", [] {}, false},
  };
  for (const auto& [why, failure, heard] : failures) {
    SCOPED_TRACE(why);
    ASSERT_EQ(requestsTo(list.path), 1);
    failure();
    if (!heard) {
      frames(kTimeOutFrames - 1);
      EXPECT_EQ(frame(note), PageLoadNote::Loading) << "nothing happens until the time-out";
      EXPECT_FALSE(timedOut());
      if (std::string(why) == "no connection") shot("failing-" + list.name);
      frames(1);
      EXPECT_TRUE(timedOut());
    }
    EXPECT_EQ(frame(note), PageLoadNote::Failed);
    EXPECT_THAT(pageCounts(list.note), Each(EndsWith("/ "))) << "no reply has told how many pages there are";
    EXPECT_THAT(clashes(note), IsEmpty());
    if (std::string(why) == "no reply") shot("failed-" + list.name);
    frames(2 * kTimeOutFrames);
    EXPECT_EQ(requestsTo(list.path), std::string(why) == "no reply" ? 1 : 0) << "nothing is sent by itself";
    EXPECT_EQ(frame(note), PageLoadNote::Failed);

    press(note + ".btn_retry_mc");
    EXPECT_EQ(frame(note), PageLoadNote::Loading);
    EXPECT_EQ(requestsTo(list.path), 1) << "the page is asked for once, and what was out is ended";
    EXPECT_EQ(sent(list.path), asked);
  }

  reply(list.path, {{"maxpage", 1}, {"workcnt", 0}, {"createcnt", 0}, {"authorcnt", 0}, {"count", 0}});
  EXPECT_EQ(frame(note), PageLoadNote::Nothing);
}

TEST_P(EachPagedList, AFailedPageIsTheOneThatItsNumberItsButtonsAndItsRetrySpeakOf) {
  const PagedList& list = GetParam();
  const std::string note = list.note + ".load_note_mc";
  list.open(*this);
  // Five pages, whichever count the list reads, with a full first page for a list that pages on by its rows.
  FormVars firstPage = Festivals::listPage(1, 7, 5);
  firstPage.merge({{"workcnt", 35}, {"authorcnt", 35}, {"createcnt", 30}});
  reply(list.path, firstPage);
  ASSERT_THAT(pageCounts(list.note), Each(std::string("1 / 5")));
  // From page 2 of 5 with no request out, every move leads somewhere.
  std::vector<int> fromPage2;
  for (const auto& [step, button] : pagingButtons(list.note)) {
    if (step < 0 || !list.forwardFromFullPage) fromPage2.push_back(step);
  }

  // Another screen's request, whose reply stops the counter for every request still out.
  OrvoConnector other(root().login_mc);
  const auto otherAnswered = [&] {
    other.request({.path = "bookmarks/regist", .fields = {{"work_id", 2}}});
    reply("bookmarks/regist", {{"res", 1}});
  };
  std::string secondPath;
  const struct {
    const char* why;
    std::function<void()> failure;
  } failures[]{
      {"no reply", [&] { frames(kTimeOutFrames); }},
      {"no connection, after another reply",
       [&] {
         otherAnswered();
         fail(secondPath);
       }},
      {"no reply, after another reply",
       [&] {
         otherAnswered();
         frames(kTimeOutFrames);
       }},
  };
  for (const auto& [why, failure] : failures) {
    SCOPED_TRACE(why);
    pressStep(list.note, 1);
    ASSERT_EQ(pending().size(), 1U);
    secondPath = pending().front();
    const FormVars second = sent(secondPath);
    EXPECT_THAT(pageCounts(list.note), Each(std::string("2 / 5"))) << "the number tells the page on its way";
    if (list.waitsForPage) {
      EXPECT_THAT(enabledSteps(list.note), IsEmpty()) << "no move while a page is on its way";
    }

    failure();
    EXPECT_EQ(frame(note), PageLoadNote::Failed);
    EXPECT_GE(frame("login_mc.loading_mc"), LoadingMc::Failed);
    if (std::string(why) == "no reply") shot("failed-page-" + list.name);
    EXPECT_THAT(pageCounts(list.note), Each(std::string("2 / 5")));
    EXPECT_EQ(enabledSteps(list.note), fromPage2);
    press(note + ".btn_retry_mc");
    EXPECT_THAT(pending(), ElementsAre(secondPath));
    EXPECT_EQ(sent(secondPath), second) << "the retry asks for the page that the number tells";

    fail(secondPath);
    frames(kTimeOutFrames);
    EXPECT_EQ(frame(note), PageLoadNote::Failed);
    pressStep(list.note, -1);
    EXPECT_THAT(pageCounts(list.note), Each(std::string("1 / 5")));
    if (!pending().empty()) reply(list.path, firstPage);
    EXPECT_EQ(frame(note), PageLoadNote::Nothing) << "page 1 is back";
  }
}

}  // namespace
}  // namespace solvane

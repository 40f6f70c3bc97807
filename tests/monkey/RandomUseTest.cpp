// Seeded and replayable: SOLVANE_SEED chooses the run and SOLVANE_EVENTS its length.

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include <gmock/gmock.h>

#include "create/CreateMc.h"
#include "harness/Cover.h"
#include "harness/Trials.h"
#include "monkey/BadNetwork.h"
#include "monkey/Monkey.h"
#include "shell/Solvane.h"
#include "solving/board/ShogibanMc.h"
#include "stage/SeededRandom.h"

namespace solvane {
namespace {

constexpr int kUsualEvents = 4000;
/// A run of this length has to get into every screen and dialog.
constexpr int kEventsToGetEverywhere = 500'000;
constexpr int kEventsBetweenWaysHome = 250;
constexpr int kEventsPerPlayer = 2000;
constexpr int kPlayerLevel = 7;
constexpr int kAnswersBeforeReview = 99;

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

std::string withSparePawn(std::string csv) { return csv.replace(csv.find("0111_"), 4, "0101"); }

void finishShortFestival(const server::Player& player) {
  const FormVars works = player.post("festivals/startFestival/4", {{"secondFlg", 0}});
  for (int number = 1; number <= 5; ++number) {
    const std::string firstMove = works.row(number).get("answer_csv").substr(0, 5);
    player.post("festivals/progressFestival/0.5", {{"festivalId", 4}, {"progress", number}, {"ans_hand", firstMove}});
  }
}

void collectScreens(Clip& clip, std::vector<const Screen*>& screens) {
  if (const auto* screen = dynamic_cast<const Screen*>(&clip)) screens.push_back(screen);
  for (const auto& child : clip.children()) collectScreens(*child, screens);
}

class RandomUse : public JourneyTest {
 protected:
  RandomUse() : JourneyTest(server::TestServer::kStarterWorks) {}

  void step(int event) {
    if (event % kEventsPerPlayer == 0) startAsNewPlayer();
    if (event % kEventsBetweenWaysHome == kEventsBetweenWaysHome - 1) goHome();
    random.value = dice_.fraction();
    if (!network_.out.empty() && dice_.below(3) != 0) {
      deliver(true);
    } else {
      monkey_.act();
    }
    if (std::exchange(hasQuit, false)) restart();
    stage().scene();
    for (const Screen* screen : screens_) {
      if (screen->displayFlg && screen->isShownInParent()) unseen.erase(classNameOf(*screen));
    }
  }

  std::set<std::string> unseen;
  /// Each control that a passing effect painted over, and the effect.
  std::set<std::string> covered;
  int reports = 0;
  int creationWrites = 0;

 private:
  /// Some screens open only for a player with a past, so each new one gets a part of one.
  void startAsNewPlayer() {
    const server::Player player = server.guest(kPlayerLevel);
    const auto oneIn = [this](int bound) { return dice_.below(bound) == 0; };
    if (oneIn(2)) server.publish(player, server::sampleWork(1));
    const std::string mate = server::sampleWork(1).csv;
    const int creations = oneIn(5) ? SolvaneConst::CREATE_ABLE_SCENE_COUNT : dice_.below(3);
    for (int id = 1; id <= creations; ++id) {
      player.post("creates/saveCreate2/", {{"id", id}, {"csv", oneIn(2) ? mate : withSparePawn(mate)}});
    }
    if (oneIn(2)) finishShortFestival(player);
    if (oneIn(8)) {
      while (player.record().number("ac") < kAnswersBeforeReview)
        player.solve(player.firstInfo().number("rc").intOr(0));
    }
    player_ = player;
    network_.misnamedACreation = false;
    restart();
  }

  void deliver(bool faults) {
    network_.deliverOne(faults);
    afterInput();
  }

  void restart() {
    network_.out.clear();
    startAs(*player_);
    while (!network_.out.empty()) deliver(false);
    const bool first = screens_.empty();
    screens_.clear();
    collectScreens(stage(), screens_);
    for (const Screen* screen : screens_) {
      if (first) unseen.insert(classNameOf(*screen));
    }
  }

  void goHome() {
    if (isOnStage("interstitial_mc")) press("interstitial_mc.close_btn");
    press("logo_mc");
    ASSERT_EQ(text("title_bar_mc.titleTxt"), "Solvane");
    ASSERT_EQ(frame("top_menu_4"), 1);
    // Only the dialogs that outlast the way home may cover it.
    const bool dialog = frame("form_mc") != 1 || frame("game_close_confirm_mc") != 1 || isOnStage("interstitial_mc");
    EXPECT_TRUE(dialog || canPress("top_menu_4"));

    while (!network_.out.empty()) deliver(false);
    if (root().userLevel() < kPlayerLevel || !root().userLevel().valid()) restart();
  }

  /// Looks at each frame and each request in the moment it is sent.
  void afterInput() override {
    for (const std::string& what : controlsUnderEffects(stage())) covered.insert(what);
    for (const FakeHttp::Exchange& exchange : std::exchange(http.out, {})) {
      network_.out.push_back(exchange);
      if (!exchange.request.form) continue;
      const std::string& url = exchange.request.url;
      const FormVars fields = FormVars::parse(*exchange.request.form).value();
      if (contains(url, "/sendAnswerInfo/")) expectSolved(fields.get("work_id"));
      if (contains(url, "/progressFestival/")) expectFestivalSolved(fields);
      const bool writes = contains(url, "/creates/") || contains(url, "/concepts/") || contains(url, "/createChecks/");
      // A paid extra-solution run goes on after its screen is left. Like the list, it changes no creation.
      if (writes && !contains(url, "/getCreateWorkList/") && !contains(url, "/yozumeCheck/"))
        expectOpenCreation(url, fields);
    }
  }

  /// The board holds that work, and the moves made on it end one of its variations.
  void expectSolved(const std::string& workId) {
    ++reports;
    const ShogibanMc& board = root().shogiban_mc;
    EXPECT_EQ(workId, std::to_string(board.workId));

    const std::vector<std::string>& played = board.answerMgr.ansproHands;
    ASSERT_EQ(played.size() % 2, 1U);
    EXPECT_TRUE(std::ranges::any_of(board.answerMgr.answerHand, [&](const std::vector<std::string>& line) {
      return line.size() >= played.size() && line.size() <= played.size() + 1 &&
             line[played.size() - 1] == played.back();
    }));
  }

  /// The festival detail sends again a report that was given up on, from its run's work rather than from the board,
  /// which may have gone on to another work or another festival since. It is what the board last sent for that
  /// festival, work and run.
  void expectFestivalSolved(const FormVars& fields) {
    const FestivalReport report{fields.get("festivalId"), fields.get("progress"), fields.get("secondFlg")};
    if (!isOnStage("festival_detail_mc")) {
      boardReports_[report] = fields.get("ans_hand");
      return expectSolved(report.progress);  // aside during a run
    }
    ++reports;
    const auto sent = boardReports_.find(report);
    ASSERT_NE(sent, boardReports_.end()) << "the board sent no report for festival " << report.festivalId << ", work "
                                         << report.progress;
    EXPECT_EQ(fields.get("ans_hand"), sent->second);
  }

  /// The request names the open creation, and holds no text that was typed into another.
  void expectOpenCreation(const std::string& url, const FormVars& fields) {
    ++creationWrites;
    const std::string& id = root().create_mc.createDetailData.id;
    EXPECT_TRUE(root().create_mc.displayFlg) << url;
    EXPECT_TRUE(!fields.has("id") || fields.get("id") == id) << url;
    if (network_.misnamedACreation) return;
    for (const char* key : {"title", "comment", "pre_description"}) {
      const std::string typed = fields.text(key);
      const std::size_t end = typed.find('.');
      if (typed.starts_with(Monkey::kSignature) && end != std::string::npos) {
        EXPECT_EQ(typed.substr(0, end), std::string(Monkey::kSignature) + id) << url;
      }
    }
  }

  struct FestivalReport {
    std::string festivalId;
    std::string progress;
    std::string secondRun;
    auto operator<=>(const FestivalReport&) const = default;
  };
  /// The first move of each report that the board sent.
  std::map<FestivalReport, std::string> boardReports_;
  SeededRandom dice_{static_cast<std::uint64_t>(trialSetting("SOLVANE_SEED", 1))};
  Monkey monkey_{*this, dice_};
  BadNetwork network_{*this, dice_};
  std::optional<server::Player> player_;
  std::vector<const Screen*> screens_;
};

TEST_F(RandomUse, GetsEverywhereAndBreaksNothing) {
  const int events = trialSetting("SOLVANE_EVENTS", kUsualEvents);
  for (int event = 0; event < events; ++event) {
    ASSERT_NO_THROW(step(event)) << "at event " << event;
    EXPECT_THAT(covered, testing::IsEmpty()) << "at event " << event;
    if (HasFailure()) shot("random-use-failure");
    ASSERT_FALSE(HasFailure()) << "at event " << event;
  }
  const std::string missed = testing::PrintToString(unseen);
  EXPECT_TRUE(events < kEventsToGetEverywhere || unseen.empty()) << missed;
  std::cout << events << " events, " << reports << " solves reported, " << creationWrites
            << " creation requests; not seen: " << missed << '\n';
}

}  // namespace
}  // namespace solvane

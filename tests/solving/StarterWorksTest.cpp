/*
 * Plays through all the starter works against the test server: each known wrong line has to show
 * its explanation and each variation has to end in a solve. The works are dealt out to several
 * test instances, and each instance finally checks that player and server agree on the totals.
 */
#include "features/works/StarterWorks.h"
#include "harness/JourneyTest.h"
#include "harness/Solving.h"
#include "shell/Solvane.h"
#include "solving/board/ShogibanMc.h"
#include "solving/prompts/KomaArrowMc.h"
#include "solving/prompts/UnCollectDesMc.h"
#include "solving/result/CollectMc.h"

namespace solvane {
namespace {

constexpr int kShards = 4;

/// Every `kShards`-th starter work, all filed under level 1 so that a new player may open them.
std::vector<server::Work> shardOfStarterWorks(int shard) {
  const std::vector<server::Work> all = server::readWorks(server::starterWorksText());
  std::vector<server::Work> works;
  // Shard 1 takes the works at 1, 5, 9 and so on, so the shards together hold each work once. The
  // level is changed on the copy alone.
  for (std::size_t index = shard; index < all.size(); index += kShards) works.emplace_back(all[index]).level = 1;
  return works;
}

class StarterWorksTest : public testing::WithParamInterface<int>, public JourneyTest {
 protected:
  StarterWorksTest() : JourneyTest(shardOfStarterWorks(GetParam())) {}

  void openWork(int workId) {
    root().displayWork(workId);
    // Opening a work by a direct call is no input, so the requests it makes have to be passed on
    // by hand.
    afterInput();
  }

  /// Only the board is stepped through the delays: whole frames would make this test many times slower.
  void play(const server::Line& line) {
    ShogibanMc& board = root().shogiban_mc;
    // Only the even plies are tapped. The app plays the replies in between, once its counters have
    // run down.
    for (std::size_t ply = 0; ply < line.size(); ply += 2) {
      tapMove(*this, line[ply]);
      while (board.answerMgr.gyokukataCounter != 0 || board.answerMgr.collectCounter != 0) board.doNormal();
    }
    afterInput();
  }

  void expectExplained(const server::WrongLine& wrong) {
    play(wrong.moves);
    UnCollectDesMc& panel = root().un_collect_des_mc;
    ASSERT_TRUE(panel.displayFlg) << wrong.explanation;
    EXPECT_EQ(panel.descriptionTxt.text(), wrong.explanation);
    EXPECT_EQ(root().arrow_mc[1].isOnStage(), wrong.arrows != "0") << wrong.arrows;
    // Puts the board back to the start, so the next wrong line can be played without opening the
    // work again.
    panel.onRetry();
  }
};

TEST_P(StarterWorksTest, EveryWrongLineIsExplainedEveryVariationSolvesAndEachWorkCountsOnce) {
  const server::Player player = server.guest();
  startAs(player);
  int workId = 0;
  for (const server::Work& work : shardOfStarterWorks(GetParam())) {
    SCOPED_TRACE(work.title);
    openWork(++workId);
    // A failed ASSERT in the helper leaves only the helper; this wrapper ends the test too.
    for (const server::WrongLine& wrong : work.wrongLines) ASSERT_NO_FATAL_FAILURE(expectExplained(wrong));

    for (const server::Line& variation : work.variations) {
      // Compared by address, so a variation with the same moves is not taken for the main line.
      // The work is already open for the first solve; each later one opens it anew and earns no
      // experience.
      const bool first = &variation == &work.mainLine();
      if (!first) openWork(workId);
      play(variation);
      ASSERT_EQ(root().root_back_btn_mc.currentFrame(), Solvane::BackAtOnce);
      EXPECT_EQ(root().shogiban_mc.answerMgr.ansproHands, variation);
      EXPECT_EQ(root().collect_mc.experienceTxt.text() != "-", first);
    }
  }

  const FormVars onServer = player.record();
  // Works are numbered from 1, so workId ends as their number. Solving further variations must not
  // raise the count.
  EXPECT_EQ(onServer.number("ac"), workId);
  for (const char* key : {"ac", "ex", "lv"}) EXPECT_EQ(root().userRecord().get(key), onServer.get(key)) << key;
}

INSTANTIATE_TEST_SUITE_P(Shard, StarterWorksTest, testing::Range(0, kShards));

}  // namespace
}  // namespace solvane

/*
 * Tests move generation: move-tree counts, list order, checks, pins and doubled pawns. The
 * hand-made positions mostly compare whole lists as text, so a changed order fails them as well as
 * a missing move. The random boards build the same lists by two routes and compare them.
 */
#include <gmock/gmock.h>

#include <random>

#include "Boards.h"
#include "PerftPositions.h"
#include "comshogi/BanConst.h"
#include "comshogi/MoveSieve.h"
#include "comshogi/Perft.h"

namespace solvane {
namespace {

using namespace ShogiConst;
using testing::Contains;
using testing::Not;

TEST(Moves, PerftCountsAreTheKnownOnes) {
  for (const PerftPosition& position : {kOpening, kMiddleGame, kMostMoves}) {
    const Ban ban = boardOfCsv(position.csv, position.tc);
    for (std::size_t depth = 1; depth < position.counts.size(); ++depth) {
      EXPECT_EQ(perft(ban, depth), position.counts[depth - 1]) << position.csv << " at depth " << depth;
    }
  }
}

/// Where the moves start from, in the order of the list, each run of one origin once.
std::string originsOf(const MoveList& moves) {
  std::string origins;
  for (const Xyxyn& move : moves) {
    if (!origins.ends_with(move.from().str() + ' ')) origins += move.from().str() + ' ';
  }
  return origins;
}

TEST(Moves, LegalMovesRunDownThePieceNumbersAndChecksRunUp) {
  // Pieces of a kind are numbered from left to right, so the gold on 43 lies between the two in
  // hand. The second gold in hand adds no moves, or 05 would appear again after 43.
  const Ban ban = boardOf("k51 G* G43 G* R19 P* P27 P*");
  EXPECT_EQ(originsOf(ban.getAbleHands()), "19 05 43 01 27 ");
  EXPECT_EQ(textOf(ban.getAbleHandsOnlyCheck(KOMA_SENTE)),
            "01520 05410 05610 05420 05520 05620 43420 43520 19110 19111 19590");
  EXPECT_EQ(textOf(ban.getAbleHandsByKomaOnlyCheck(pieceAt(ban, "43"))), "43420 43520");
}

TEST(Moves, ChecksAreDirectOrDiscovered) {
  const std::pair<const char*, const char*> cases[] = {
      {"k51 P43", "43421"},    {"k51 S32", "32411"}, {"k51 L59 G55", "55440 55640 55450 55650"},
      {"k51 P53 K19 r13", ""},  // The mover is in check himself.
      {"k* G55 R*", ""},
  };
  for (const auto& [pieces, checks] : cases) {
    EXPECT_EQ(textOf(boardOf(pieces).getAbleHandsOnlyCheck(KOMA_SENTE)), checks) << pieces;
  }
}

TEST(Moves, APinnedPieceStaysOnItsLine) {
  const Ban ban = boardOf("k11 K59 R57 l54");
  EXPECT_EQ(textOf(ban.getAbleHandsByKomaWithoutFinPoan(&pieceAt(ban, "57"))), "57540 57550 57560 57580");
  EXPECT_TRUE(ban.getAbleHandsByKomaWithoutFinPoan(nullptr).empty());
  EXPECT_TRUE(ban.getAbleHandsByKomaWithoutFinPoan(&pieceAt(ban, "54")).empty());
}

TEST(Moves, OnlyOwnUnpromotedPawnsBarAFile) {
  const MoveList moves = boardOf("P17 +P27 p33 P*").getAbleHands();
  EXPECT_THAT(moves, Not(Contains("01150")));
  EXPECT_THAT(moves, testing::IsSupersetOf({"01250", "01350"}));
  // With two pawns already on file 1 no drop is offered on any file, just the two pawn steps.
  EXPECT_EQ(textOf(boardOf("P17 P15 P*").getAbleHands()), "15140 17160");
}

TEST(Moves, TwoPawnTestsAgreeAndRememberOnlyYes) {
  const std::string before = boardOf("P17 P*").csv;
  const std::string doubled = boardOf("P17 P15").csv;
  // This test takes the board before the move, the next one the board after it. The move 16150 is
  // no drop, so the latter lets it pass.
  EXPECT_TRUE(ShogiUtil::isNifuByCsvAndBAndXyxyn(before, KOMA_SENTE, "01150"));
  EXPECT_FALSE(ShogiUtil::isNifuByCsvAndB(before, KOMA_SENTE, "01150"));
  EXPECT_TRUE(ShogiUtil::isNifuByCsvAndB(doubled, KOMA_SENTE, "01150"));
  EXPECT_FALSE(ShogiUtil::isNifuByCsvAndB(doubled, KOMA_SENTE, "16150"));

  // Empties the cache, so that the size below counts just the two calls between: the yes is kept,
  // the no is not.
  BanConst::format();
  EXPECT_TRUE(boardOfCsv(doubled).isNifuFromC());
  EXPECT_FALSE(boardOfCsv(doubled, TURN_CODE_GOTE).isNifuFromC());
  EXPECT_EQ(BanConst::isNifuCache.size(), 1);
}

/// Anything an editor could make, crowded into a corner so that checks, pins and mates are common.
Ban randomBoard(std::mt19937& random) {
  // Uses the generator's raw output, because the results of standard distributions differ between
  // libraries and a seed would then not give the same boards everywhere.
  const auto below = [&random](int bound) { return static_cast<int>(random() % bound); };
  const int size = 4 + below(6);
  const int percentOnBoard = 10 + below(40);
  const bool mayStack = below(20) == 0;
  Ban ban = boardOfCsv(TUME_CSV, 1 + below(2));
  for (int kn = 1; kn <= KOMA_COUNT; ++kn) ban.komas[kn].placeByXybn("XX11");
  // Runs downwards because the kings have the highest numbers and so find the corner still empty.
  for (int kn = KOMA_COUNT; kn >= 1; --kn) {
    const bool isKing = kn >= KOMA_NUMBER_ST_GYOKU;
    const int owner = isKing && below(10) > 0 ? kn % 2 : below(2);
    // Drawn in its own statement: C++ does not fix the order in which arguments are evaluated, so
    // two draws in one call could swap file and rank.
    const int file = 1 + below(size);
    const Xy square = Xy::at(file, 1 + below(size));
    if (below(100) < (isKing ? 90 : percentOnBoard) && (mayStack || !ban.getKomaByXy(square))) {
      ban.komas[kn].setByKnAndXybn(kn, {square, owner, below(4) == 0 ? NARI_NARI : NARI_FUNARI});
    } else if (below(5) == 0) {
      ban.komas[kn].setByKnAndXybn(kn, {"00", owner, NARI_FUNARI});
    }
  }
  ban.tellCsv();
  if (below(2) == 0) ban.exeHifuminEye();
  return ban;
}

TEST(Moves, TheSieveGivesTheListsThatTrialPlayGives) {
  std::mt19937 random(1);
  int sifted = 0;
  for (int round = 0; round < 2000; ++round) {
    const Ban ban = randomBoard(random);
    sifted += MoveSieve(ban).applies();
    const MoveList moves = ban.getAbleHands();
    const MoveList checks = ban.getAbleHandsOnlyCheck(ban.b);

    // While this log exists the lists come from trial play, so the first pair had to be made
    // before it. It ends with the round, which frees the next board for the sieve.
    const DiagnosticLog forcesTrials([](std::string_view) {});
    ASSERT_EQ(moves, ban.getAbleHands()) << ban.csv << ' ' << ban.tc;
    ASSERT_EQ(checks, ban.getAbleHandsOnlyCheck(ban.b)) << ban.csv << ' ' << ban.tc;
  }
  // Where the sieve does not apply, both lists come from trial play and agree trivially, so enough
  // boards must use it.
  EXPECT_GT(sifted, 1000);
}

}  // namespace
}  // namespace solvane

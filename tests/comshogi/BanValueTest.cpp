/*
 * Checks the judgements that feed the evaluation of a position: which pieces hang, what a piece
 * covers, how an exchange on a square ends, and the scores and keys. Each test sets up a few
 * pieces with boardOf, picks one by its square and asks the board or ShogiUtil about it. Several
 * answers depend on the last move, so those boards are reached through after.
 */
#include <gmock/gmock.h>

#include "Boards.h"

namespace solvane {
namespace {

using namespace ShogiConst;

TEST(Value, WeighsAttackersAgainstDefenders) {
  struct Case {
    const char* pieces;  ///< The piece asked about stands on 55.
    bool free, geted, countLose, preFree;
  };
  // The four verdicts differ in what they weigh. With r51 alone against G55 the gold has no
  // defender, and three of them hold. In the last case g54, r15 and b11 all bear on 55 while only
  // L59 defends it, so just the count of attackers is lost. In the third case p53 blocks the rook
  // and nothing reaches the gold.
  for (const auto& [pieces, free, geted, countLose, preFree] : {
           Case{"G55", false, false, false, false},
           Case{"G55 r51", true, false, true, true},
           Case{"G55 r51 p53 g*", false, false, false, false},
           Case{"P55 p54 L59", false, true, false, false},
           Case{"S55 p54 L59", false, true, false, true},
           Case{"S55 g54 L59", false, false, false, false},
           Case{"B55 r51 L59", false, true, false, false},
           Case{"S55 g54 r15 b11 L59", false, false, true, false},
       }) {
    const Ban ban = boardOf(pieces);
    const Koma& koma = pieceAt(ban, "55");
    EXPECT_EQ(ban.isFreeByKn(koma.kn), free) << pieces;
    EXPECT_EQ(ban.isGetedByKoma(koma), geted) << pieces;
    EXPECT_EQ(ban.isCountLoseByKoma(koma), countLose) << pieces;
    EXPECT_EQ(ban.isPreFreeByKoma(koma), preFree) << pieces;
  }
}

TEST(Value, ListsWhatAPieceCovers) {
  const Ban ban = boardOf("R55 G57 P15 L59 k51 p95 B*");
  // The gold on 57 ends the rook's line, so the lance behind it on 59 is not covered.
  EXPECT_EQ(textOf(ban.getDefensedKoma(pieceAt(ban, "55"))), "15 57");
  EXPECT_EQ(textOf(ban.getAttackedKoma(pieceAt(ban, "55"))), "51");
  EXPECT_FALSE(ban.isAttack(pieceAt(ban, "57")));
  EXPECT_TRUE(ban.getDefensedKoma(pieceAt(ban, "07")).empty());
}

TEST(Value, MovesIgnoreTheKingAndDropIt) {
  const Ban pinned = boardOf("K59 S53 P42 r51");
  // The silver shields its king from the rook on 51, yet its moves off the file are listed too.
  // Only 42 is missing, where its own pawn stands.
  EXPECT_EQ(textOf(pinned.getAbleHandsByKomaWithoutFinPoanForValue(&pieceAt(pinned, "53"))), "53520 53620 53440 53640");
  const Ban problem = boardOfCsv(TUME_CSV);
  // The king in hand counts as droppable here: 81 squares less the one under the other king.
  EXPECT_EQ(problem.getAbleHandsByKomaWithoutFinPoanForValue(&problem.komas[40]).size(), 80);
}

TEST(Value, AnIdleDropIsFarFromItsKingAndAttacksNothing) {
  // On 25 the gold is three files from the king on 59, on 35 only two, and on 12 it attacks the
  // king on 11. The pawn drop and the silver's plain move do not count as idle.
  const std::pair<const char*, bool> cases[] = {
      {"05250", true}, {"05350", false}, {"05120", false}, {"01250", false}, {"17160", false}};
  for (const auto& [move, idle] : cases) {
    const Ban ban = boardOf("k11 K59 S17 G* P*").after(move);
    EXPECT_EQ(ban.isNotAttackKing(ban.lastkoma()), idle) << move;
  }
  const Ban kingless = boardOf("k11 G*").after("05950");
  EXPECT_FALSE(kingless.isNotAttackKing(kingless.lastkoma()));
}

TEST(Value, ForwardPiecesCanPassTheKing) {
  const Ban ban = boardOf("k55 L15 +N24 L36 S42 p66 p74", TURN_CODE_GOTE);
  KomaList passed;
  for (const Koma& koma : ban.pieces()) {
    if (ban.isPlaceBackGyoku(koma)) passed.push_back(&koma);
  }
  // Everything is measured against the king on rank 5. Sente's lance on 15 is level with it and
  // counts as past, while the one on 36 still has it ahead; for gote the ranks run the other way.
  // The silver is not a forward piece.
  EXPECT_EQ(textOf(passed), "66 15 24");
}

TEST(Value, FindsSafePromotions) {
  const Ban ban = boardOf("S13 P54 P94 g42 +P74");
  // Leaving the zone also promotes, so 24 is in the list. The gold on 42 covers 53 and so spoils
  // the promotion of the pawn on 54, but it does not reach 22 or 93.
  EXPECT_THAT(ban.getPromotionXyByKoma(pieceAt(ban, "13")), testing::ElementsAre("12", "22", "24"));
  EXPECT_TRUE(ban.isFreePromotion(pieceAt(ban, "94")));
  EXPECT_FALSE(ban.isFreePromotion(pieceAt(ban, "54")));
  EXPECT_FALSE(ban.isFreePromotion(pieceAt(ban, "74")));
}

TEST(Value, PlaysOutTheExchangeOnASquare) {
  const std::pair<const char*, bool> cases[] = {
      {"s55 G*", false},          {"s55 P56", true},
      {"s55 P56 g54", false},     {"s55 P56 L59 g54", true},  // The lance comes in behind the pawn.
      {"s55 K16 G46 r96", false},                             // The gold is pinned.
      {"s55 K11 K56 g54", true},                              // Nobody takes back from a king.
      {"S55 P56 g54", false},
  };
  for (const auto& [pieces, wins] : cases) {
    const Ban ban = boardOf(pieces);
    EXPECT_EQ(ShogiUtil::isCountLoseByKoma(ban, pieceAt(ban, "55")), wins) << pieces;
  }
  // The second case again, but reached by a move of gote's king, so the piece moved last is not
  // the silver that is asked about.
  const Ban afterKingMove = boardOf("k11 s55 P56", TURN_CODE_GOTE).after("11120");
  EXPECT_TRUE(ShogiUtil::isCountLoseByKoma(afterKingMove, pieceAt(afterKingMove, "55")));
}

TEST(Value, KeysAndScores) {
  EXPECT_EQ(boardOfCsv(DEFAULT_CSV).getValuesKey(), "11");
  EXPECT_EQ(boardOfCsv(TUME_CSV).getValuesKey(), "42");
  EXPECT_EQ(boardOf("k11 K99 p13 p23 P17 P27").getValuesKey(), "33");
  EXPECT_EQ(boardOf("k11 p13 p23 p33 p43 p53 P17 P27 P37 P47 P57").getValuesKey(), "20");
  EXPECT_EQ(ShogiUtil::getToryoValueByB(KOMA_SENTE), -10000);
}

TEST(Value, OnlyTheStringFormListsASidesHand) {
  const Ban ban = boardOf("P17 G* k51 K59");
  EXPECT_EQ(ShogiUtil::getMineCsvByBanAndB(ban, KOMA_SENTE), "1701_5901_");
  EXPECT_EQ(ShogiUtil::getMineCsvByCsvAndB(ban.csv, KOMA_SENTE), "1701_0501_5901_");
}

}  // namespace
}  // namespace solvane

/*
 * Tests when a side is mated or merely out of moves, and the ban on a pawn drop that mates.
 * Several queries answer differently on the same board, and the tests pin where they part.
 */
#include <gmock/gmock.h>

#include "Boards.h"

namespace solvane {
namespace {

using namespace ShogiConst;
using testing::Contains;
using testing::Not;

TEST(Mate, OnlyTheFullListLeavesOutAMatingPawnDrop) {
  // The knight guards 12 and the gold covers 21 and 22, so a pawn dropped on 12 mates. A gold
  // dropped there mates too, but stays legal.
  const Ban ban = boardOf("k11 G32 N24 P* G*");
  EXPECT_THAT(ban.getAbleHandsWithoutFinPoan(), Contains("01120"));
  EXPECT_THAT(ban.getAbleHandsOnlyCheck(KOMA_SENTE), Contains("01120"));
  EXPECT_THAT(ban.getAbleHands(), Not(Contains("01120")));
  EXPECT_THAT(ban.getAbleHands(), Contains("05120"));
  EXPECT_FALSE(ban.isMovableByKnAndXy(1, 1, 2));

  const LogLines log;
  EXPECT_TRUE(ShogiUtil::isCheckmateByCsvAndTcAndXyxynForFinPoan(ban.csv, ban.tc, "01120"));
  EXPECT_THAT(log.lines, testing::ElementsAre("tc = 1", "b = 1"));
}

TEST(Mate, APawnDropIsLegalOnlyWhenItCanBeAnswered) {
  // Without the knight the king takes the pawn. With it the silver on 21 can take instead, until
  // the rook on 91 pins it along the rank.
  EXPECT_THAT(boardOf("k11 G32 P*").getAbleHands(), Contains("01120"));
  EXPECT_THAT(boardOf("k11 G32 N24 s21 P*").getAbleHands(), Contains("01120"));
  EXPECT_THAT(boardOf("k11 G32 N24 s21 R91 P*").getAbleHands(), Not(Contains("01120")));
  // The pawn closes the rook's line, and so opens a way out to 12.
  EXPECT_THAT(boardOf("k21 n11 n31 R92 P*").getAbleHands(), Contains("01220"));
}

TEST(Mate, NeedsCheckAndNoFlightCaptureOrInterposition) {
  // The lance checks while the gold covers 21 and 22. A piece in hand can block the file, but a
  // pawn cannot when p17 already stands on it. A knight's check cannot be blocked, so there s14
  // helps by capturing.
  const std::pair<const char*, bool> cases[] = {
      {"k11 G32 L19", true},         {"k11 L19", false},
      {"k11 G32 L19 g*", false},     {"k11 G32 L19 p*", false},
      {"k11 G32 L15 p* p17", true},  {"k11 G32 L19 r95", false},
      {"k11 G32 L19 N23 r99", true},  // Double check.
      {"k11 G32 p12 N23 g*", true},  {"k11 G32 p12 N23 s14", false},
      {"k11 G32 s12 N23 L19", true},  // The silver is pinned.
      {"k11 +R22 G33 g*", true},
  };
  for (const auto& [pieces, mated] : cases) {
    const Ban ban = boardOf(pieces, TURN_CODE_GOTE);
    EXPECT_EQ(ban.isCheckmateForValue(), mated) << pieces;
    EXPECT_EQ(ban.isCheckmateForResign(), mated) << pieces;
  }
}

TEST(Mate, HavingNoMoveIsEnoughOnlyForResigning) {
  // With the gold on 32 the king has no square left but is not in check.
  const Ban ban = boardOf("k11 G33 N24");
  EXPECT_TRUE(ban.isCheckmateForResignByXyxyn("33320"));
  EXPECT_FALSE(ban.isCheckmateByXyxyn("33320"));
  EXPECT_FALSE(boardOf("k* G12 G13", TURN_CODE_GOTE).isCheckmateForValue());
}

TEST(Mate, ListsCheckersByNumberAndNeverCapturesWithTheKing) {
  const Ban ban = boardOf("k51 R91 N43 L59 G52 B15 p33 R*", TURN_CODE_GOTE);
  EXPECT_EQ(textOf(ban.getCheckKomasByGyoku(pieceAt(ban, "51"))), "43 52 91");

  const Ban lone = boardOf("k51 G52", TURN_CODE_GOTE);
  // The king could take this gold, but his own moves are not counted as captures or blocks.
  EXPECT_FALSE(lone.isAttackByTarget(pieceAt(lone, "52")));
  EXPECT_FALSE(lone.isObstructionAnyKoma(4, 1));
}

TEST(Mate, TheFullMoveTestIgnoresOnlyForcedPromotion) {
  const Ban ban = boardOf("P12 P* K59 S57 r51");
  EXPECT_TRUE(ban.isMovableByKnAndXy(1, 1, 1));
  EXPECT_FALSE(ban.isMovableByKnAndXy(2, 1, 5));
  EXPECT_TRUE(ban.isMovableByKnAndXy(2, 2, 5));
  // The silver may not leave file 5, where it shields its king from the rook.
  EXPECT_FALSE(ban.isMovableByKnAndXy(27, 4, 6));
}

}  // namespace
}  // namespace solvane

/*
 * Checks what a piece can reach, which pieces attack a king and whether a move gives or uncovers
 * check. Positions are short texts: upper and lower case are the two sides, + marks a promoted
 * piece and * one in hand. Moves are five digits, from, to and promotion, so 05520 drops a gold on
 * 52.
 */
#include <gmock/gmock.h>

#include "Boards.h"

namespace solvane {
namespace {

using namespace ShogiConst;

TEST(Reach, StopsAtPiecesAndDefendsOnlyForValue) {
  const Ban ban = boardOf("L59 p55 R16 G14 B*");
  struct Case {
    const char *from, *to;
    bool canGo, covers;
  };
  // The lance may take on 55 but not pass to 54. The rook cannot go to 14, where its own gold
  // stands, yet it covers that square. 07 is the bishop in hand, which can be dropped on empty 11
  // but not on occupied 55.
  for (const auto& [from, to, canGo, covers] : {
           Case{"59", "55", true, true},
           Case{"59", "54", false, false},
           Case{"16", "14", false, true},
           Case{"16", "13", false, false},
           Case{"16", "16", false, false},
           Case{"16", "25", false, false},
           Case{"07", "11", true, true},
           Case{"07", "55", false, false},
           Case{"XX", "11", false, false},
       }) {
    const int kn = pieceAt(ban, from).kn;
    EXPECT_EQ(ban.isMovableByKnAndXyForCheck(kn, Xy(to).x(), Xy(to).y()), canGo) << from << to;
    EXPECT_EQ(ban.isMovableByKnAndXyForValue(kn, Xy(to).x(), Xy(to).y()), covers) << from << to;
  }
  EXPECT_TRUE(ban.isKomaExistBetween("59", "51"));
  EXPECT_FALSE(ban.isKomaExistBetween("59", "55"));
  EXPECT_TRUE(ban.isEnemyKomaByXyb(5, 5, KOMA_SENTE));
  EXPECT_FALSE(ban.isEnemyKomaByXyb(5, 5, KOMA_GOTE));
}

TEST(Reach, ForcedPromotionLooksAtTheCodeAfterTheMove) {
  const Koma knight = pieceAt(boardOf("n56"), "56");
  // This side's knight moves down the board, so unpromoted on rank 8 it would have no jump left;
  // on rank 7 it still has one.
  EXPECT_TRUE(knight.isNotProgress("4811", ACTION_FUNARI));
  EXPECT_FALSE(knight.isNotProgress("4811", ACTION_NARI));
  EXPECT_FALSE(knight.isNotProgress("4812", ACTION_FUNARI));
  EXPECT_FALSE(knight.isNotProgress("4711", ACTION_FUNARI));
}

TEST(Check, FindsTheAttackersOfTheFirstKing) {
  for (const char* pieces : {"k51 R59", "k51 L55", "k51 B15", "k51 +R42", "k51 N43 p52 p42", "k51 K52"}) {
    EXPECT_TRUE(boardOf(pieces).isCheckByB(KOMA_GOTE)) << pieces;
  }
  // In the last position the rook faces the king on 51, but the one on 11 is tested.
  for (const char* pieces : {"k51 R59 p55", "k51 L55 P54", "k51 R42", "k51 +L55", "k51 R*", "k* R59", "k11 k51 R59"}) {
    EXPECT_FALSE(boardOf(pieces).isCheckByB(KOMA_GOTE)) << pieces;
  }
}

TEST(Check, ASideWithoutAKingIsSafeAndLogged) {
  const Ban ban = boardOfCsv(TUME_CSV);
  const LogLines log;
  EXPECT_EQ(ban.getGyokuByB(KOMA_GOTE), &ban.komas[39]);
  EXPECT_EQ(ban.getHishaByB(KOMA_GOTE), &ban.komas[35]);
  EXPECT_EQ(ban.getHishaByB(KOMA_SENTE), nullptr);
  // A missing king gives false and two log lines, the board and the side. The missing rook above
  // gives a null pointer and logs nothing.
  EXPECT_FALSE(ban.isCheckByB(KOMA_SENTE));
  EXPECT_THAT(log.lines, testing::ElementsAre(ban.csv, "gyoku not found. b = 0"));
}

TEST(Check, TriesAMoveForBothKings) {
  struct Case {
    const char *pieces, *move;
    bool givesCheck, exposesKing;
  };
  // The silver on 55 shields the king from the rook: going to 44 uncovers check, while 54 keeps
  // the file closed.
  for (const auto& [pieces, move, givesCheck, exposesKing] : {
           Case{"k51 G*", "05520", true, false},
           Case{"k51 R59 S55", "55440", true, false},
           Case{"k51 R59 S55", "55540", false, false},
           Case{"k51 N43 P17", "17160", false, false},  // A check that already stood is not this move's.
           Case{"k51 R59", "99980", false, true},  // No mover: no check given, and the idle side's king is asked about.
           Case{"k11 K59 S55 r51", "55440", false, true},
           Case{"k11 K59 r41", "59490", false, true},
           Case{"k11 K59 r58", "59580", false, false},
       }) {
    EXPECT_EQ(boardOf(pieces).isCheckByXyxyn(move), givesCheck) << pieces << ' ' << move;
    EXPECT_EQ(boardOf(pieces).isFreeCheckByXyxyn(move), exposesKing) << pieces << ' ' << move;
  }
}

}  // namespace
}  // namespace solvane

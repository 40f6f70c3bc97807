/*
 * Checks how move codes are turned into Japanese move names. A code holds the start square, the
 * target square and a promotion digit, so 34231 moves from 34 to 23 and promotes; a drop has 0 and
 * the kind of piece in place of the start.
 */
#include "solver/Notation.h"

#include <gmock/gmock.h>

#include "comshogi/Boards.h"

namespace solvane::server {
namespace {

TEST(Notation, SaysNoMoreThanTellsTheMove) {
  struct Case {
    std::string_view pieces, move, name;
  };
  // A drop is marked 打 only if a like piece on the board could reach the square. A promoted silver
  // does not count as a silver, and the rook on 29 is blocked by the pawn on 25.
  const Case cases[] = {
      {"S34", "34231", "▲２三銀成"},
      {"S33", "33440", "▲４四銀不成"},
      {"+S34", "34230", "▲２三成銀"},
      {"S*", "04230", "▲２三銀"},
      {"S* S34", "04230", "▲２三銀打"},
      {"S* +S34", "04230", "▲２三銀"},
      {"R* R29 p25", "06230", "▲２三飛"},
      {"G93 G72", "93820", "▲８二金上"},
      {"G93 G72", "72820", "▲８二金寄"},
      {"G43 G31", "31320", "▲３二金引"},
      {"G92 G72", "92820", "▲８二金左"},
      {"G39 G49", "39380", "▲３八金直"},
      {"N34 N14", "14221", "▲２二桂右成"},
      {"S29 S17 S39 S37", "17280", "▲２八銀右"},
      {"S29 S17 S39 S37", "39280", "▲２八銀左上"},
      {"S29 S17 S39 S37", "37280", "▲２八銀左引"},
      {"+R99 +R89", "89880", "▲８八龍右"},
      {"+B91 +B81", "91820", "▲８二馬左"},
      {"g41 g61", "41520", "△５二金左"},
      {"s41 s43", "43520", "△５二銀引"},
      {"S34", "55540", ""},
      {"S34", "34000", ""},
  };
  for (const auto& [pieces, move, name] : cases) {
    // The side to move is taken from the sign that opens the expected name. Rows expecting no name
    // fall to the attacker.
    const int tc = name.starts_with("△") ? ShogiConst::TURN_CODE_GOTE : ShogiConst::TURN_CODE_SENTE;
    EXPECT_EQ(moveName(boardOf(pieces, tc), move), name) << pieces;
  }
}

TEST(Notation, ALineSaysSameSquare) {
  // From the second move on, each lands on 52 like the one before it and is written with 同 in
  // place of the square.
  EXPECT_THAT(moveNames(boardOf("k51 g41 g61 S* L59 P53"), {"53521", "61520", "59521", "51520"}),
              testing::ElementsAre("▲５二歩成", "△同金右", "▲同香成", "△同玉"));
}

}  // namespace
}  // namespace solvane::server

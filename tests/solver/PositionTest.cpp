/*
 * Compares the solver's own position type with the game engine and checks how position strings are
 * read. Random games are played on both in step, and their legal moves must agree at every ply.
 * The other tests cover the flaw reported for a bad position and the key that treats equivalent
 * positions as one.
 */
#include "solver/Position.h"

#include <gmock/gmock.h>

#include <set>

#include "Problems.h"
#include "comshogi/ShogiUtil.h"
#include "solver/PositionText.h"
#include "works/Placement.h"

namespace solvane::server {
namespace {

// A multiset ignores the order of the moves but still shows a move that is generated twice.
std::multiset<std::string> codesOf(const MoveList& moves) {
  std::multiset<std::string> codes;
  for (Xyxyn move : moves) codes.insert(move.str());
  return codes;
}

TEST(Position, HasTheEnginesChecksAndEvasions) {
  works::Dice dice(1);
  for (int game = 0; game < 1500; ++game) {
    Position position = works::randomPosition(dice);
    // An attacker's king close by brings pins, cross-checks and mating pawn drops of the defender.
    const Square square = squareAt(dice.roll(1, 5), dice.roll(1, 5));
    if (game % 2 == 0 && !position.at(square)) position.put(square, {kAttacker, kKing});
    // The added king can make the position illegal, so this is tested after it is placed.
    if (flawOf(position) != Flaw::None) continue;

    Ban ban = banOf(position);
    for (int ply = 0; ply < 12; ++ply) {
      MoveList moves;
      for (Move move : position.moves()) moves.push_back(move.code());
      // The attacker moves on even plies and may only give check; the defender may play any legal
      // move on odd ones.
      ASSERT_EQ(codesOf(moves), codesOf(ply % 2 == 0 ? legalChecks(ban) : ban.getAbleHands())) << ban.csv << ply;
      if (moves.empty()) break;
      const Xyxyn move = dice.pick(moves);
      // The same move goes to both sides, or the next comparison would be between different
      // positions.
      position = position.after(position.find(move.view()).value());
      ban.moveByXyxyn(move);
    }
  }
}

TEST(Position, FlawsAreTold) {
  // A promoted pawn or the other side's pawn on the same file does not make two pawns. A string
  // cut to 195 characters can still be read, but one cut to 100 cannot.
  const std::pair<std::string, Flaw> cases[] = {
      {problem("k51 P53 +P54 p55 K59"), Flaw::None},
      {problem("k51 P53").substr(0, 195), Flaw::None},
      {problem("k51 P53").substr(0, 100), Flaw::Malformed},
      {problem("k51 P53 G53"), Flaw::Malformed},
      {problem("k51 +G55"), Flaw::Malformed},
      {problem("k51 k55"), Flaw::Malformed},
      {problem("K51"), Flaw::NoKing},
      {problem("k51 N12"), Flaw::DeadPiece},
      {problem("k51 p13 p15"), Flaw::TwoPawns},
      {problem("k51 L59"), Flaw::AlreadyInCheck},
  };
  for (const auto& [csv, flaw] : cases) EXPECT_EQ(readPosition(csv).flaw, flaw) << csv;
}

TEST(Position, KeyIgnoresNumbersMirrorsAndTheFormOfHands) {
  const std::string key = positionKey(problem("k21 p13 P33 G* g41"));
  EXPECT_EQ(positionKey(problem("k21 P33 p13 g41 G*")), key);
  // The mirrored position moves each file f to 10 - f, so the king goes from 21 to 81 and the pawn
  // from 13 to 93.
  EXPECT_EQ(positionKey(ShogiUtil::transCsv(problem("k81 P73 p93 G* g61"))), key);
  EXPECT_EQ(positionKey(problem("K* k21 p13 P33 G* g41")), key);
  EXPECT_NE(positionKey(problem("k21 P13 p33 G* g41")), key);
  EXPECT_NE(positionKey(problem("k21 p13 P33 S* g41")), key);
  EXPECT_EQ(positionKey("5111_"), "");
}

}  // namespace
}  // namespace solvane::server

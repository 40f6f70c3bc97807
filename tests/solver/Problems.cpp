/*
 * Provides the test positions and a slow, simple mate search built on the game engine alone, so
 * that its answers do not depend on the solver under test.
 */
#include "Problems.h"

#include <algorithm>

#include "comshogi/Boards.h"
#include "util/Text.h"

namespace solvane::server {

std::string problem(std::string_view pieces) { return replaceAll(boardOf(pieces).csv, "XX11", "0011"); }

MoveList legalChecks(const Ban& ban) {
  MoveList checks = ban.getAbleHandsOnlyCheck(ban.b);
  // The engine lists pawn drops that mate, but the rules forbid them.
  std::erase_if(checks, [&](Xyxyn move) { return move.isPawnDrop() && ban.isCheckmateForResignByXyxyn(move); });
  return checks;
}

bool matesByExhaustion(const Ban& ban, int plies) {
  if (plies < 0) return false;
  if (plies == 0) return ban.isCheckmateForResign();
  const auto mates = [&](Xyxyn move) { return matesByExhaustion(ban.after(move), plies - 1); };
  // The attacker needs one check that works, the defender must fail with every reply. With no
  // replies all_of is true, so a mate reached early counts and plies is an upper bound.
  return ban.b == ShogiConst::KOMA_SENTE ? std::ranges::any_of(legalChecks(ban), mates)
                                         : std::ranges::all_of(ban.getAbleHands(), mates);
}

}  // namespace solvane::server

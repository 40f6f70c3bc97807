#include "comshogi/Perft.h"

namespace solvane {

std::uint64_t perft(const Ban& ban, int depth) {
  if (depth <= 0) return 1;
  const MoveList moves = ban.getAbleHands();
  if (depth == 1) return moves.size();

  std::uint64_t lines = 0;
  Ban next;  // Reused, so that its position string keeps its memory.
  for (const Xyxyn& move : moves) {
    next = ban;
    next.moveByXyxyn(move);
    lines += perft(next, depth - 1);
  }
  return lines;
}

}  // namespace solvane
